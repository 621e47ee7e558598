/*
 * Fades in a fact's picture while typing out its text.
 */
#include "menu/hub/InfoUnit.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(InfoUnit, FIELDS(icon, infoText))

void InfoUnit::SetUnit(const SeriazablePair<std::shared_ptr<Sprite>, std::string>& fact, float delayTime)
{
    const auto& [picture, text] = fact;
    // CityInfoPopup scales the row for 0.25 s from the same delay, so the contents start as that
    // ends.
    const float start = delayTime + 0.25f;
    icon->SetSprite(picture);
    Tween::Fade(icon, 1, 0.25f).SetEase(Ease::Linear).SetDelay(start);
    Tween::TypeText(infoText, text, 0.5f).SetDelay(start);
}
