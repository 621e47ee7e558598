/*
 * Plays the stage's result in steps that are linked by callbacks: the banner with its coins, the
 * cup tab, and the closing. Each step gives the skip button its own handler, which must stop
 * whatever would otherwise end the step, so that the callback does not run twice. `skipFast`
 * carries a skip over to the cup tab and the closing, which then finish at once, until the next
 * ShowMissionSuccess clears it.
 */
#include "core/util/Numbers.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "engine/base/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/Confetti.h"
#include "missions/stage_ui/MissionViewer.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race_ui/cups/CupTab.h"
#include "race_ui/plates/PlayerRankHUD.h"

namespace {

constexpr float HeadlineGrowTime = 0.01f;
constexpr float CupGrowTime = 0.1f;
constexpr float LineGrowTime = 0.5f;
constexpr float CountDelay = 1;
constexpr float CountTime = 1;
constexpr float CoinSettleTime = 0.8f;
constexpr float CloseTime = 0.2f;
constexpr Color CountingCoinsColor{1, 0.82f, 0.25f, 1};

/// Stops it, and leaves it hidden with no width.
void Fold(Posed part)
{
    // Stopped first, or a running tween would go on changing the scale set below.
    Tween::KillOn(part);
    part.object->SetLocalScale({0, 1, 1});
    part.object->SetActive(false);
}

Tween Unfold(Posed part, float time)
{
    part.object->SetLocalScale({0, 1, 1});
    part.object->SetActive(true);
    return Tween::ScaleX(part, 1, time);
}

std::string Judged(const std::string& text, bool isGood)
{
    return fmt::format("<color={}>{}</color>", isGood ? "green" : "red", text);
}

} // namespace

MissionViewer::Outcome MissionViewer::OutcomeOf(const MissionViewerTab& tab)
{
    // "Overtake traffic cars: 2/5" gives the name "Overtake traffic cars". Without a colon, find
    // returns npos and the whole text is kept.
    const std::string& goal = tab.missionDescriptionText->Text();
    return {.isPole = tab.isPole,
            .poleReached = tab.CurrentPolePosition <= tab.TargetPolePosition,
            .isCount = tab.isOverTake || tab.isNearmiss,
            .name = goal.substr(0, goal.find(':')),
            .count = tab.isOverTake ? tab.CurrentOvertake : tab.CurrentNearmiss,
            .target = tab.isOverTake ? tab.TargetOvertake : tab.TargetNearmiss};
}

void MissionViewer::ShowMissionSuccess(Action completed, bool /*isShowCupImage*/, int gainedCoinFromRace,
                                       int playerOrder, bool goalMet)
{
    // Also ends a notice from ShowMissionSuccessOnBoard, whose delayed end would otherwise fold
    // the new banner.
    HideBanner();
    skipFast = false;
    Blocker->SetActive(true);
    Unfold(missionSuccessText, HeadlineGrowTime);
    // With three cups, place 2 takes index 1 and place 5 is clamped to index 2. The list must not
    // be empty, since clamp needs an upper bound of at least 0.
    const int lastCup = int(cupSprites.size()) - 1;
    CupImageTransform->SetSprite(cupSprites.at(size_t(goalMet ? std::clamp(playerOrder - 1, 0, lastCup) : lastCup)));
    if (goalMet && playerOrder <= 1)
        confetti->Play();
    SetDescriptionText(std::max(playerOrder, 1));
    // The headline and the blocker stay up after a skip; CloseMissionSuccess takes them down.
    OfferSkip([this, completed] {
        Fold(missionDescText);
        Fold(CupImageTransform);
        gainedCoinObject->SetActive(false);
        completed();
    });
    resultStep = StartRoutine(RevealResult(gainedCoinFromRace, completed));
}

Routine MissionViewer::RevealResult(int coins, Action completed)
{
    co_await Unfold(CupImageTransform, CupGrowTime);
    // With `missionTextDuration` at 1, the line is open after 1.6 seconds: 0.1 for the cup, 1 of
    // delay and 0.5 to grow.
    co_await Unfold(missionDescText, LineGrowTime).SetEase(Ease::OutQuint).SetDelay(missionTextDuration);
    if (coins <= 0)
        co_return;
    gainedCoinObject->SetActive(true);
    gainedText->SetText("0");
    gainedText->SetColor(CountingCoinsColor);
    co_await Tween::Float(gainedText, 0, float(coins), missionTextDuration, [label = gainedText](float value) {
        label->SetText(WithThousands(Math::RoundToInt(value)));
    });
    co_await Tween::Tint(gainedText, Colors::White, CoinSettleTime);
    // Cleared before the callback, because `completed` may go straight on to a step that sets a
    // new handler, and clearing later would wipe that one.
    SkipPastRaceResult->OnClick.Clear();
    completed();
}

void MissionViewer::SetDescriptionText(int place)
{
    // A tab that still exists is read afresh; otherwise the outcome saved by RemoveMissionView is
    // used.
    if (missionViewerforAnim)
        outcome = OutcomeOf(*missionViewerforAnim);
    std::string line = "You Finished ";
    if (outcome.isPole)
        line += Judged(std::to_string(place) + Text::Lower(PlayerRankHUD::SuffixOf(place)), outcome.poleReached);
    missionDescText->SetText(line);
    if (!outcome.isCount)
        return;
    const auto showCount = [this](float value) {
        // The colour follows the running number: with 4 made of 3 needed, 0 to 2 are red, and 3
        // and 4 are green.
        const std::string count = Judged(std::to_string(int(value)), int(value) >= outcome.target);
        missionDescText->SetText(fmt::format("{}:  {}/{}", outcome.name, count, outcome.target));
    };
    // The tween waits for CountDelay, so until then the line holds a count of 0 instead of the
    // words above.
    showCount(0);
    Tween::Float(missionDescText, 0, float(outcome.count), CountTime, showCount).SetDelay(CountDelay);
}

void MissionViewer::OfferSkip(Action skipped)
{
    SkipPastRaceResult->SetActive(true);
    SkipPastRaceResult->OnClick.Set(this, [this, skipped] {
        // Set before `skipped` runs, as that may lead directly into the next step, which reads it.
        // The button is hidden beforehand for the same reason: the next step may show it again.
        skipFast = true;
        resultStep.Stop();
        SkipPastRaceResult->SetActive(false);
        skipped();
    });
}

void MissionViewer::ShowCupTab(int playerCup, const std::shared_ptr<BossScriptableObject>& boss, Action completed)
{
    if (skipFast) {
        completed();
        return;
    }
    cupTab->SetCurrentState(playerCup, boss->bossSprite, boss->bossCar->carSkins.at(0).skinSprite);
    cupTab->SetActive(true);
    cupTab->MakeNewTargetAnimation(playerCup + 1);
    cupTab->OnAnimationCompleted.Set(this, [this, completed] {
        completed();
        cupTab->SetActive(false);
    });
    OfferSkip([this, completed] {
        cupTab->Cancel();
        // With the handler gone, the animation's end no longer reaches `completed`, which is
        // called once below.
        cupTab->OnAnimationCompleted.Clear();
        cupTab->SetActive(false);
        completed();
    });
}

void MissionViewer::CloseMissionSuccess(Action close)
{
    // Shared by the normal end and the skip. Folding the line stops its closing tween, so a skip
    // does not let that tween finish a second time.
    const Action finish = [this, close] {
        HideBanner();
        close();
    };
    if (skipFast) {
        finish();
        return;
    }
    OfferSkip(finish);
    gainedCoinObject->SetActive(false);
    Tween::ScaleX(CupImageTransform, 0, CloseTime);
    Tween::ScaleX(missionSuccessText, 0, CloseTime);
    Tween::ScaleX(missionDescText, 0, CloseTime).OnComplete(this, finish);
}

void MissionViewer::HideBanner()
{
    Fold(CupImageTransform);
    Fold(missionSuccessText);
    Fold(missionDescText);
    Tween::Kill(gainedText);
    gainedCoinObject->SetActive(false);
    Blocker->SetActive(false);
    SkipPastRaceResult->SetActive(false);
}
