/*
 * Runs the gem bank from opening to leaving. Enabling it shows the stored gems, OnFrame waits out
 * a delay and starts the fill once, and StartFill moves the race's gems into the profile and then
 * offers the buttons that fit the new count. A claim sets a static flag for the menu, queues the
 * payout and drains the bar on screen, after which the next button leads out. Bar, marks and
 * claims share the same two levels, so they stay on one scale.
 */
#include "race_ui/league/result/GemRewardsPop.h"

#include "core/profile/PlayerProfile.h"
#include "data/remote/RemoteConfigs.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "menu/payout/EndGameRewardMessageEventView.h"
#include "race_ui/league/cards/EndGameRewards.h"

REFLECT(GemRewardsPop,
        FIELDS(TotalGemText, EarnedGemText, GemLevel1Text, GemLevel2Text, GemBarFillImage, PiggyBankAnimator,
               NextButton, SkipButton, ClaimButton, ClaimAllButton, PiggyGlow, GemMinImage, GemMaxImage),
        OPTIONAL(endGameRewards), HANDLERS(OnNextButton, OnSkipButton, OnClaimButton, OnClaimAllButton))

REFLECT(GemRewardsPopSoundManager, FIELDS(GemRewardsPopAudioSource, GemRewardsFillAudioClip, GemRewardsExplosionClip),
        HANDLERS(PlayFillSound, PlayExplosionSound))

namespace {

constexpr float PulseScale = 1.15f;
constexpr float PulseTime = 0.25f;

struct Levels {
    int first;
    int second;
};

/// Copied when first asked for, so that settings arriving later do not move a bank under way.
const Levels& BankLevels()
{
    // The second level is kept at 1 or more because the bar's fill and the mark's height are
    // divided by it.
    static const Levels levels{RemoteConfigs::piggyBankRemoteConfig.Gem1Level,
                               std::max(RemoteConfigs::piggyBankRemoteConfig.Gem2Level, 1)};
    return levels;
}

} // namespace

int GemRewardsPop::GemLevel1()
{
    return BankLevels().first;
}

int GemRewardsPop::GemLevel2()
{
    return BankLevels().second;
}

void GemRewardsPop::OnEnable()
{
    // Each enabling starts afresh: the delay runs again, the fill may start once more and the
    // screen may be left again.
    _elapsedSinceEnabled = 0;
    _fillInitiated = false;
    left = false;
    HideAllButtons();
    PiggyGlow->SetActive(false);
    TotalGemText->SetText(std::to_string(PlayerProfile::Gem()));
    GemBarFillImage->SetFillAmount(float(PlayerProfile::Gem()) / float(GemLevel2()));
    InitializeBar();
}

void GemRewardsPop::InitializeBar()
{
    GemLevel1Text->SetText(std::to_string(GemLevel1()));
    GemLevel2Text->SetText(std::to_string(GemLevel2()));
    const float height = RectOf(GemBarFillImage->GetObject())->Size().y;
    const auto placeAt = [](const Ref<Label>& label, float y) {
        const Ref<RectLayout> rect = RectOf(label->GetObject());
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    // Half the height is taken off because the offset counts from the bar's middle. With levels 20
    // and 50 on a bar 200 high, the first mark lands at 80 - 100 = -20 and the second at 100.
    placeAt(GemLevel1Text, height * (float(GemLevel1()) / float(GemLevel2())) - height * 0.5f);
    placeAt(GemLevel2Text, height * 0.5f);
}

void GemRewardsPop::OnFrame()
{
    // The frame that reaches the delay still returns here, so the fill starts on the next one.
    if (_elapsedSinceEnabled < DelayBeforeFill) {
        _elapsedSinceEnabled += Time::Delta();
        return;
    }
    if (!std::exchange(_fillInitiated, true))
        StartFill();
}

void GemRewardsPop::StartFill()
{
    // Read before the profile is written below, since the label has to count up from the old
    // value.
    const int from = PlayerProfile::Gem();
    const int total = from + PlayerProfile::GemCurrentRace();
    // With a second level of 50, 45 gems stored and 10 earned, the total is 55, the count stops at
    // 50 and the bank is full.
    const int count = std::min(total, GemLevel2());
    const bool full = total >= GemLevel2();
    EarnedGemText->SetText(full ? "x5" : "x2");
    // What the bank cannot hold is lost.
    PlayerProfile::SetGem(count);
    // Cleared once added, so that a later opening does not add the same gems again and the sum in
    // OnClaimButton does not count them twice.
    PlayerProfile::SetGemCurrentRace(0);
    PiggyBankAnimator->SetBool(FillParam, true);
    Tween::Counter(TotalGemText, from, count, FillDuration);
    // The buttons wait for the fill to end, so no claim can start while the bar still rises. Below
    // the first level there is just next; from the first level up to the second, claim or skip; at
    // the second, claim all without a skip.
    Tween::Fill(GemBarFillImage, float(count) / float(GemLevel2()), FillDuration).OnComplete(this, [this, full, count] {
        if (full) {
            ClaimAllButton->SetActive(true);
            PiggyGlow->SetActive(true);
            Pulse(GemMaxImage);
        } else if (count < GemLevel1()) {
            NextButton->SetActive(true);
        } else {
            ClaimButton->SetActive(true);
            SkipButton->SetActive(true);
            PiggyGlow->SetActive(true);
            Pulse(GemMinImage);
        }
    });
}

void GemRewardsPop::Pulse(const Ref<Object>& mark)
{
    // The pulse does not end by itself; the claim handlers stop it on the same mark.
    Tween::Scale(mark, PulseScale, PulseTime).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void GemRewardsPop::OnClaimButton()
{
    // Hidden first, so that a second press cannot claim again during the drain.
    HideAllButtons();
    PiggyGlow->SetActive(false);
    Tween::KillOn(GemMinImage);
    Play2GemsAnimationOnMainMenu = true;
    // The menu pays a claim with the run's other rewards, even when the run had none.
    EndGameRewardMessageEventView::QueuePayout();
    PiggyBankAnimator->SetBool(ExplosionParam, true);
    // The stored gems stay until the menu pays the claim.
    const int bank = std::min(PlayerProfile::Gem() + PlayerProfile::GemCurrentRace(), GemLevel2());
    // Just the label and the bar go down. With levels 20 and 50 and 35 gems stored, the label
    // counts from 35 to 15 and the bar ends at 0.3.
    Drain(bank, bank - GemLevel1());
}

void GemRewardsPop::OnClaimAllButton()
{
    HideAllButtons();
    PiggyGlow->SetActive(false);
    Tween::KillOn(GemMaxImage);
    Play5GemsAnimationOnMainMenu = true;
    // The menu pays a claim with the run's other rewards, even when the run had none.
    EndGameRewardMessageEventView::QueuePayout();
    PiggyBankAnimator->SetBool(ExplosionParam, true);
    // This button is shown only for a full bank, so the count can start from the second level.
    Drain(GemLevel2(), 0);
}

void GemRewardsPop::Drain(int from, int to)
{
    Tween::Counter(TotalGemText, from, to, FillDuration);
    // All buttons are hidden by the claim, so next comes back here as the way out.
    Tween::Fill(GemBarFillImage, float(to) / float(GemLevel2()), FillDuration).OnComplete(this, [this] {
        NextButton->SetActive(true);
    });
}

void GemRewardsPop::OnNextButton()
{
    Leave();
}

void GemRewardsPop::OnSkipButton()
{
    Leave();
}

void GemRewardsPop::Leave()
{
    // Next and skip both end here, and the guard keeps a second press from running the follow-up
    // twice.
    if (std::exchange(left, true))
        return;
    GetObject()->SetActive(false);
    // An end action takes the place of the reward cards; with neither set, the screen just closes.
    if (EndActionOfGemPopup)
        EndActionOfGemPopup();
    else if (endGameRewards)
        endGameRewards->SetActive(true);
}

void GemRewardsPop::HideAllButtons()
{
    NextButton->SetActive(false);
    SkipButton->SetActive(false);
    ClaimButton->SetActive(false);
    ClaimAllButton->SetActive(false);
}

void GemRewardsPopSoundManager::PlayFillSound()
{
    // Both sounds share one source, so the clip has to be set before each play.
    GemRewardsPopAudioSource->SetClip(GemRewardsFillAudioClip);
    GemRewardsPopAudioSource->Play();
}

void GemRewardsPopSoundManager::PlayExplosionSound()
{
    GemRewardsPopAudioSource->SetClip(GemRewardsExplosionClip);
    GemRewardsPopAudioSource->Play();
}
