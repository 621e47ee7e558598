/*
 * Holds what the reward cards share: turning a copy face up, the arithmetic of the progress bar,
 * its labels and colours, the booster title and the search for tweens. The progress helpers are
 * static and keep no state, so a card passes in its own labels and images.
 */
#include "rewards/cards/LootVisualView.h"

#include "core/localization/LocalizationController.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(LootVisualView, FIELDS(Front, Back), OPTIONAL(ClaimButtonGO, AdButtonGO, ShineBG))

void LootVisualView::SetFirstCard()
{
    SetActive(false);
    Front->SetActive(true);
    Back->SetActive(false);
    if (ClaimButtonGO)
        ClaimButtonGO->SetActive(false);
    if (AdButtonGO)
        AdButtonGO->SetActive(false);
}

float LootVisualView::Progress::Value() const
{
    // A level that needs nothing is full as soon as one card is there, which also avoids dividing
    // by zero. 12 of 10 is clamped to exactly 1, which IsFull relies on.
    return needed == 0 ? (collected > 0 ? 1.0f : 0.0f) : Math::Clamp01(float(collected) / float(needed));
}

float LootVisualView::Approach(float value, float target)
{
    constexpr float Rate = 10;
    // At 60 frames a second each step closes a sixth of the gap: from 0 towards 0.6 it goes to
    // 0.1. The clamp keeps a frame longer than 0.1 s from overshooting.
    return value + (target - value) * Math::Clamp01(Rate * Time::Delta());
}

void LootVisualView::ShowCounts(const Progress& progress, const Ref<Label>& collectedLabel,
                                const Ref<Label>& neededLabel)
{
    collectedLabel->SetText(std::to_string(progress.collected));
    neededLabel->SetText(std::to_string(progress.needed));
}

void LootVisualView::ShowFullness(bool full, const Ref<Image>& levelUpImage, const Ref<Image>& sliderImage)
{
    levelUpImage->SetActive(full);
    sliderImage->SetColor(full ? Colors::Green : Colors::White);
}

void LootVisualView::RequestBoosterTitle(const std::string& abilityName, const Ref<Label>& label)
{
    // The shock wave's key is spelt so in the text table.
    const std::string key = abilityName + (abilityName == "Shockwave" ? "_Titles" : "_Title");
    // The callback holds its own copy of the label reference and tests it before writing.
    LocalizationController::GetTranslateText("Abilities", key, [label](const std::string& title) {
        if (label)
            label->SetText(title);
    });
}

void LootVisualView::CollectAnimations(Ref<TweenAnimation>& own, std::vector<Ref<TweenAnimation>>& all,
                                       Hidden hidden) const
{
    own = GetComponent<TweenAnimation>();
    all = GetComponentsInChildren<TweenAnimation>(hidden);
}
