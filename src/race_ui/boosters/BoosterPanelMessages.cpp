/*
 * Shows the short messages and praise of a race: booster state texts, a notice that a booster
 * cannot be used, and a picture with a sound for a lucky combo point. A new text or notice
 * replaces the one before it, while praise that is still showing holds back the next.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/FloatingText.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/TotalComboView.h"
#include "race_ui/rage/RageView.h"

namespace {

constexpr FloatingText StateMessage{.rise = 25, .riseTime = 1, .fadeDelay = 0.3f, .fadeTime = 1, .lastAlpha = 0.1f};
constexpr float CantUseSeconds = 2;
constexpr float PerfectChance = 0.2f;
constexpr float PerfectSeconds = 2;

} // namespace

void PlayerCarAbilityViewController::SetBoosterTextState(const std::string& message)
{
    if (text)
        Destroy(text->GetObject());
    text = StateMessage.Show(boostersState, message);
    // Rage has its messages in a stage without boosters too.
    if (!GetObject()->IsActiveInHierarchy())
        text->GetObject()->SetParent(rageView->GetObject());
}

void PlayerCarAbilityViewController::CloseTextState()
{
    boostersState->SetActive(false);
}

void PlayerCarAbilityViewController::ShowCantUsableText(const std::string& message)
{
    dontNeedUseText->SetText(message);
    dontNeedUseText->SetActive(true);
    // Without this stop, a second message 1.5 s after the first would be hidden by the first timer
    // after 0.5 s instead of its full 2 s.
    cantUseTimer.Stop();
    cantUseTimer = CallAfter(CantUseSeconds, [this] { dontNeedUseText->SetActive(false); });
}

void PlayerCarAbilityViewController::HandleExtraValueAddedToComboView(int extraValue)
{
    GameUiController::Instance()->totalComboView->UpdateScoreText(extraValue);
    if (extraValue == 1 && Random::Looks().Value() < PerfectChance && !perfectStatus)
        ShowPerfectState();
}

void PlayerCarAbilityViewController::ShowPerfectState()
{
    perfectStatus = true;
    CallAfter(PerfectSeconds, [this] {
        perfectStatus = false;
        perfectState->SetActive(false);
    });
    // One index picks both the picture and the sound, so the two lists must match in order and
    // length; at() throws on a missing entry.
    const auto index = size_t(Random::Looks().Range(0, int(perfectStateImages.size())));
    perfectState->SetSprite(perfectStateImages.at(index));
    perfectState->SetActive(true);
    perfectState->GetComponent<TweenAnimation>()->Play();
    perfectStateSounds.at(index)->Play();
}

void PlayerCarAbilityViewController::HidePerfectState()
{
    // perfectStatus stays set until the pending delayed call clears it: hidden after 0.5 s, the
    // next praise must wait another 1.5 s.
    perfectState->SetActive(false);
    for (const Ref<AudioSource>& sound : perfectStateSounds)
        sound->Stop();
}
