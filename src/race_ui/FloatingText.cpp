/*
 * Clones a label under its model's parent, then lifts and fades the clone at once.
 */
#include "race_ui/FloatingText.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

Ref<Label> FloatingText::Show(Ref<Label> model, std::string_view text) const
{
    const Ref<Label> copy = Instantiate(model, model->GetObject()->Parent());
    copy->SetText(text);
    copy->SetAlpha(1);
    copy->SetActive(true);
    Tween::AnchoredMoveY(copy, rise, riseTime).SetRelative();
    // By default the fade ends after 0.4 + 0.7 = 1.1 seconds, when the 0.8 second rise is already
    // over.
    Tween::Fade(copy, lastAlpha, fadeTime).SetDelay(fadeDelay).OnComplete(copy, [copy] { Destroy(copy->GetObject()); });
    return copy;
}
