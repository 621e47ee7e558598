/*
 * Fills the results panel in one of two forms: SetStageEndPanel queues an animated count of the
 * coins, while SetGameOverPanel writes the figures at once. In the counted form, QueueBonus adds a
 * row for each kind of feat and raises a running total. The sum of the bonuses waits in bonusCoins
 * until the sequencer reports its end to HandleStaticAnimationsCompleted, which pays it and offers
 * the continue button. OnPressedPassStatsButton then hands control to whoever listens to
 * OnPressedContinue.
 */
#include "race_ui/results/StatisticsPanel.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/stage_ui/EndStatisticMissionView.h"
#include "race/stage/CoinCollector.h"
#include "race_ui/GameUiController.h"
#include "race_ui/cups/CupTab.h"
#include "race_ui/results/StatisticAnimationGroupController.h"
#include "race_ui/results/ZorvathStageStaticData.h"

REFLECT(StatisticsPanel,
        FIELDS(nearMissCount, overTakeCount, carExplodedText, StageStartCoin, StageCollectedCoin, explodedCoinText,
               nearMissCoinText, overTakeCoinText, seriazablePairHeader, GameOverImage, headerText, subText, cityIcon,
               glassImage, PlayerInfoGroup, AnimationGroupController, DiamondInfoGroup, CarExplodedGroup, OvertakeGroup,
               NearMissGroup, ConfettiObject, touchToSkipText, touchToContinueText, skipButton, continueButton,
               shareButton, moneyAnimIcon, shareCoinLabel, ShareCoinGroup, ShareButtonTransform, sharedNotice, cupTab),
        OPTIONAL(pickedUpCoinText, placeCoinText), HANDLERS(OnPressedShareButton, OnPressedPassStatsButton))

namespace {

using Step = StatisticAnimationItem;

/// Of the screen's height to its width.
constexpr float SquarishScreen = 0.65f;
constexpr float SquarishHintLift = 50;
constexpr float BonusCoinSeconds = 1;
/// The game-over header is taller than the one that the panel is authored with.
constexpr Vec2 GameOverHeaderSize{830, 300};
constexpr float GameOverHeaderFontSize = 150;

// The step type is left at its default, AuthoredTween, so the group is shown and its own tween
// played.
Step PopIn(Ref<Object> group)
{
    return {.group = group};
}

// The text stays singular by default, so these counts show no target after a slash.
Step Count(Ref<Label> text, int from, int to, float duration, float delay)
{
    return {.statisticAnimationType = Step::StatisticAnimationType::IncreaseText,
            .text = text,
            .initial = from,
            .score = to,
            .duration = duration,
            .delay = delay};
}

// Takes 1.5 seconds: half a second of waiting, then one of counting.
Step CountCoins(Ref<Label> text, int from, int to)
{
    return Count(text, from, to, 1, 0.5f);
}
Step CountFeats(Ref<Label> text, int feats)
{
    return Count(text, 0, feats, 0.8f, 0.2f);
}

} // namespace

// A 4:3 screen has a ratio of 0.75 and gets its hints lifted; a 16:9 one has about 0.56 and keeps
// them as authored. The lift is added to the current position, so it must be applied once.
void StatisticsPanel::OnWake()
{
    if (Display::HeightOverWidth() >= SquarishScreen)
        for (const Ref<Object>& hint : {touchToSkipText, touchToContinueText})
            hint->SetLocalPosition(hint->LocalPosition() + Axis::Up * SquarishHintLift);
}

void StatisticsPanel::OnEnable()
{
    if (const auto ui = GameUiController::Instance()) {
        ui->settingsButton->SetActive(false);
        ui->homeButton->SetActive(false);
    }
}

void StatisticsPanel::OnDisable()
{
    // The buttons may already have gone with their scene.
    const auto ui = GameUiController::Existing();
    if (ui && ui->settingsButton)
        ui->settingsButton->SetActive(true);
    // Until onboarding is completed the home button stays hidden, unlike the settings button.
    if (ui && ui->homeButton && ZorvathsProfile::IsOnboardingCompleted())
        ui->homeButton->SetActive(true);
}

// Set showCup and placeCoins first, as both are read here. The sequencer is started last, when its
// queue and its end handler are in place.
void StatisticsPanel::SetStageEndPanel(const std::shared_ptr<ZorvathStageStaticData>& record, bool isComplete,
                                       EndPanelConditionType panelConditionType)
{
    const CoinCollector& coins = *CoinCollector::Instance();
    // A boss's win gets no confetti, even if the stage counts as complete.
    ConfettiObject->SetActive(isComplete && panelConditionType != EndPanelConditionType::BossWin);
    cupTab->SetActive(showCup);
    // Headers are switched on here and none off, so they have to be hidden beforehand.
    for (const auto& [condition, header] : seriazablePairHeader)
        if (condition == panelConditionType)
            header->SetActive(true);
    StageStartCoin->SetText(WithThousands(coins._stageStartCoinAmount));
    IsShareButton = true;
    ShowShareReward(ZorvathsProfile::IsShareGiveCoin());

    // With the rows of the bonuses, these add up to the coins won.
    if (pickedUpCoinText)
        pickedUpCoinText->SetText("Picked up  " + WithThousands(coins.GetCollectedCoinAmount() - placeCoins));
    if (placeCoinText) {
        placeCoinText->SetActive(placeCoins > 0);
        placeCoinText->SetText("Place prize  " + WithThousands(placeCoins));
    }

    StatisticAnimationGroupController& sequencer = *AnimationGroupController;
    // The total passes through the bonuses by reference. With 300 coins collected and bonuses of
    // 100, 0 and 50, the figure counts from 0 to 300, on to 400 and then to 450, and bonusCoins
    // ends at 150.
    int total = coins.GetCollectedCoinAmount();
    // This replaces the whole queue, so steps added earlier are lost.
    sequencer.animationsOueue = {PopIn(DiamondInfoGroup), CountCoins(StageCollectedCoin, 0, total)};
    QueueBonus({CarExplodedGroup, carExplodedText, record->carExplodeCount, explodedCoinText, coins.explodedCarCoin},
               total);
    QueueBonus({OvertakeGroup, overTakeCount, record->overTakeCount, overTakeCoinText, coins.overtakeCoin}, total);
    QueueBonus({NearMissGroup, nearMissCount, record->nearMissCount, nearMissCoinText, coins.nearMissCoin}, total);
    bonusCoins = total - coins.GetCollectedCoinAmount();

    sequencer.StatisticsPanel = this;
    sequencer.OnAnimationCompleted.Set(this, &StatisticsPanel::HandleStaticAnimationsCompleted);
    sequencer.StartAnimations();
}

// Queues the row's pop-in, then its count of feats, then the rise of the total. The total is
// raised here as the steps are built, so that the next bonus starts from where this one ends.
void StatisticsPanel::QueueBonus(const Bonus& bonus, int& total)
{
    bonus.countText->SetText("0");
    bonus.coinText->SetText("0");
    Step feats = CountFeats(bonus.countText, bonus.count);
    // The label and the amount are captured by value, because the bonus is a temporary that is
    // gone when the count ends. The tween isn't awaited, so the row's coins count up while the
    // sequencer moves on to the total.
    feats.OnAnimationCompleted = [label = bonus.coinText, coins = bonus.coins] {
        Tween::Float(label, 0, float(coins), BonusCoinSeconds,
                     [label](float value) { label->SetText(WithThousands(Math::RoundToInt(value))); });
    };

    std::vector<Step>& queue = AnimationGroupController->animationsOueue;
    queue.push_back(PopIn(bonus.group));
    queue.push_back(std::move(feats));
    // A bonus of zero keeps its row but adds no step for the total, which would count from a
    // number to itself.
    if (bonus.coins > 0) {
        queue.push_back(CountCoins(StageCollectedCoin, total, total + bonus.coins));
        total += bonus.coins;
    }
}

void StatisticsPanel::HandleStaticAnimationsCompleted()
{
    // The exchange empties bonusCoins as it is paid, so a second call would add zero. A skipped
    // count gets here too, since the sequencer still runs its remaining steps and reports the end.
    CoinCollector::Instance()->AddCoin(std::exchange(bonusCoins, 0), true);
    // With the place coins paid when the panel opened, a finished stage owes nothing more.
    ZorvathsProfile::SetStageCoinsDue(0);
    OfferContinue();
}

// Reached from the end of the count and from a skip with nothing left to count. Calling it twice
// leaves the same state.
void StatisticsPanel::OfferContinue()
{
    continueButton->SetActive(true);
    touchToContinueText->SetActive(true);
    skipButton->SetActive(false);
    touchToSkipText->SetActive(false);
}

void StatisticsPanel::OnPressedPassStatsButton()
{
    // The rows' pop-ins are brought to their end before the listener takes over, so none is left
    // half played.
    for (const Ref<Object>& group : {CarExplodedGroup, OvertakeGroup, NearMissGroup})
        group->GetComponent<TweenAnimation>()->Complete();
    OnPressedContinue.SafeInvoke();
}

void StatisticsPanel::SetGameOverPanel(const std::string& header, const std::string& sub,
                                       std::shared_ptr<Sprite> cityIcons)
{
    GameOverImage->SetActive(true);
    headerText->Layout().SetSize(GameOverHeaderSize);
    headerText->SetFontSize(GameOverHeaderFontSize);
    headerText->SetText(header);
    subText->SetText(sub);
    PlayerInfoGroup->SetActive(false);
    glassImage->SetActive(true);
    cityIcon->SetSprite(std::move(cityIcons));

    const CoinCollector& coins = *CoinCollector::Instance();
    // No step pops this group in here, so it is shown directly.
    DiamondInfoGroup->SetActive(true);
    StageStartCoin->SetText(WithThousands(coins._stageStartCoinAmount));
    StageCollectedCoin->SetText("+" + WithThousands(coins.GetCollectedCoinAmount()));
}

// Call this after SetStageEndPanel, which would drop the step. The sequencer reads the queue's
// size on each pass, so a mark added while the count runs still gets its turn.
void StatisticsPanel::SetCheckBox(Ref<EndStatisticMissionView> view, bool isSuccess)
{
    const Ref<Image> mark = isSuccess ? view->checkSuccess : view->checkFail;
    mark->SetActive(true);
    AnimationGroupController->animationsOueue.push_back(PopIn(mark->GetObject()));
}

// Both bounds fall as the stage rises: stage 0 draws between 95 and 100, stage 3 between 70 and
// 88, and stage 10 between 0 and 60. The clamp keeps the lower bound at 95 or less and stops it at
// 0.
int StatisticsPanel::GetStageCompletedRatio(int stageIndex)
{
    return Random::Range(std::clamp(100 - 10 * stageIndex, 0, 95), 100 - 4 * stageIndex);
}
