/*
 * Copies the four stored outline and shadow values onto a label.
 */
#include "garage/setup/TextMaterial.h"

#include "engine/ui/Label.h"

void TextMaterial::Apply(Label& label) const
{
    label.outline = outline;
    label.shadow = shadow;
    label.outlineColor = outlineColor;
    label.shadowColor = shadowColor;
}
