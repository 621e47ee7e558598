/*
 * Shows a booster's icon with a cooldown fill, a countdown in seconds and a timed line of text. A
 * new cooldown or info line stops the one before it, so an old timer can't hide the new text. The
 * two have separate handles and may overlap.
 */
#include "race_ui/boosters/SpecialAbilityView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(SpecialAbilityView, FIELDS(boosterImage, coolDownFill, coolDownText, infoText), HANDLERS(OnPressedInfoButton))

void SpecialAbilityView::StartCoolDown(float time)
{
    if (time > 0) {
        coolDown.Stop();
        coolDown = StartRoutine(CoolDown(time));
        return;
    }
    // A blink may still be running, so it is killed and the icon set back to white before the next
    // one takes its starting colour.
    Tween::Kill(boosterImage);
    boosterImage->SetColor(Colors::White);
    Tween::Tint(boosterImage, Colors::Grey, 0.5f).SetLoops(6, LoopType::Yoyo);
}

Routine SpecialAbilityView::CoolDown(float time)
{
    coolDownText->SetActive(true);
    for (float remaining = time; remaining > 0; remaining -= Time::Delta()) {
        SliderFillAmount(remaining / time);
        // The conversion cuts off the fraction: 2.9 seconds shows as 2, and the last second shows
        // as 0.
        coolDownText->SetText(std::to_string(int(remaining)));
        co_await NextFrame();
    }
    coolDownText->SetActive(false);
    SliderFillAmount(0);
}

void SpecialAbilityView::SetSprites(std::shared_ptr<Sprite> sprite)
{
    boosterImage->SetSprite(std::move(sprite));
}

void SpecialAbilityView::SliderFillAmount(float value)
{
    coolDownFill->SetFillAmount(value);
}

void SpecialAbilityView::SpecialAbilityViewInfoSet(const std::string& text, float time)
{
    infoText->SetText(text);
    infoText->SetActive(true);
    infoTimer.Stop();
    infoTimer = CallAfter(time, [this] { infoText->SetActive(false); });
}
