/*
 * Books what a stage earned and walks the player through the views that tell of it. Begin picks
 * one of three ways: a normal stage, a boss race won or a boss race lost. They meet again in
 * OpenEndPanel, unless a lost boss race is run once more. Coins are first noted as a debt in the
 * profile and then paid in two parts, so OweCoins has to come before the payment. The views'
 * callbacks point to this object, so it must outlive them.
 */
#include "race/stage/StageResult.h"

#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "garage/GarageView.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage_ui/MissionViewer.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/cups/CupTab.h"
#include "race_ui/results/StageFailedView.h"
#include "race_ui/results/StatisticsPanel.h"

namespace {

constexpr float BlinkSeconds = 0.5f;

Ref<MissionViewer> Viewer()
{
    return GamePlayUi::Instance()->missionViewer;
}

/// Nothing after the last.
std::optional<std::string> BossAfterNext()
{
    const auto& ids = RaceView::allBossIds;
    const auto next = std::ranges::find(ids, LevelProfile::NextBeatBoss());
    // With bosses a, b and c, and b next, two are left from b on and c is returned. With c next
    // one is left, and an unknown id leaves none; both give nothing.
    return ids.end() - next > 1 ? std::optional<std::string>(*std::next(next)) : std::nullopt;
}

} // namespace

// Reads the outcome once, before Begin changes the profile and before the missions are reset, so
// the later steps judge by the same facts.
StageResult::StageResult(StageController& stage)
    : stage(stage),
      boss(BossAfterNext() ? GameData::GetBossScriptableObject(LevelProfile::NextBeatBoss()) : nullptr),
      isBossStage(MissionControllerZorvaths::Instance()->IsBossMission()),
      won(MissionControllerZorvaths::Instance()->IsMissionsSuccess())
{}

void StageResult::Begin()
{
    if (!isBossStage)
        FinishNormalStage();
    else if (won)
        WinBossStage();
    else
        LoseBossStage();
}

void StageResult::FinishNormalStage()
{
    // Judged before the level rises: a stage raced one level below FirstCupLevel earns no cup,
    // though it lifts the player to that level.
    const bool cupsInPlay = BossAfterNext() && LevelProfile::CurrentLevel() >= RaceView::FirstCupLevel;
    const bool winsCup = cupsInPlay && won;
    if (cupsInPlay)
        cups = Cups::Held;

    // A failed stage raises the level too.
    LevelProfile::SetCurrentLevel(LevelProfile::CurrentLevel() + 1);
    OweCoins();
    // Comes after the raise, so that finishing a stage at level 4 unlocks the booster of level 5.
    stage.SetOpenedBoosters();
    if (winsCup)
        LevelProfile::SetCupCount(LevelProfile::CupCount() + 1);
    if (!won)
        RaceView::goGarage = true;

    const Action close = [this] { CloseBanner(); };
    // The tab index counts from zero: with a count of 3, the new cup is tab 2. A cup is won only
    // while another boss follows, so boss is set here.
    const Action showNewCup = [this, close] { Viewer()->ShowCupTab(LevelProfile::CupCount() - 1, boss, close); };
    Viewer()->ShowMissionSuccess(winsCup ? showNewCup : close, winsCup, stage.GetOrderCoin(), stage.GetOrderAtRace(),
                                 won);
}

void StageResult::CloseBanner()
{
    Viewer()->CloseMissionSuccess([this] { OpenEndPanel(); });
}

void StageResult::WinBossStage()
{
    Viewer()->ShowBossMissionSuccess([this] { OpenEndPanel(); });
    // The beaten boss's id doubles as a car id. It must be read before SetNextBeatBoss moves on to
    // the following boss.
    SpawnPoint::SetCurrentSelectedCarId(LevelProfile::NextBeatBoss());
    LevelProfile::SetCupCount(0);
    OweCoins();
    if (const auto following = BossAfterNext())
        LevelProfile::SetNextBeatBoss(*following);
    RaceView::goGarage = false;
    GarageView::MakeBossCarOpenedAnim = true;
    StageController::SetNumberRestartRights(StageController::FullRestartRights);
    stage.SetOpenedBoosters();
}

// A right is spent when the restart is offered, not when it is taken up: with 2 rights, 1 is saved
// and the offer made. With 0 there is no offer, and the rights are filled up again.
void StageResult::LoseBossStage()
{
    const int rights = StageController::numberRestartRights();
    StageController::SetNumberRestartRights(rights > 0 ? rights - 1 : StageController::FullRestartRights);
    RaceView::goGarage = true;
    // Saved before the offer, so leaving the game at that point does not keep the cups. An
    // accepted restart gives them back.
    LevelProfile::SetCupCount(0);
    stage.SetOpenedBoosters();
    cups = Cups::Lost;
    if (rights > 0)
        OfferBossRestart();
    else
        OpenEndPanel();
}

void StageResult::OfferBossRestart()
{
    const auto view = GamePlayUi::Instance()->GetStageFailedView();
    view->pressedRestart.Set(this, [this, view] {
        stage.WatchAdThen([this, view] {
            LevelProfile::SetCupCount(RaceView::CupsForBossRace);
            Destroy(view->GetObject());
            stage.ShowHomeButton(true);
            stage.RestartStage({});
        });
    });
    view->pressedQuit.Set(this, [this, view] {
        StageController::SetNumberRestartRights(StageController::FullRestartRights);
        Destroy(view->GetObject());
        OpenEndPanel();
    });
    view->SetActive(true);
}

/// In the same save as the level, the cups and the boss, so that they are never paid for without the coins.
void StageResult::OweCoins() const
{
    ZorvathsProfile::SetStageCoinsDue(stage.GetOrderCoin() + CoinCollector::Instance()->GetExtrasCoin());
}

void StageResult::OpenEndPanel()
{
    using enum StatisticsPanel::EndPanelConditionType;
    // A lost boss stage owes only from here: until the player gives up, it may be raced again.
    if (isBossStage && !won)
        OweCoins();
    // The panel pays the rest, and clears the debt, when its count ends.
    CoinCollector::Instance()->AddCoin(stage.GetOrderCoin(), true);
    // With 100 for the place and 30 of extras the debt was 130; the 100 are paid above, and 30
    // stay due for the panel.
    ZorvathsProfile::SetStageCoinsDue(ZorvathsProfile::StageCoinsDue() - stage.GetOrderCoin());

    const auto panel = GamePlayUi::Instance()->GetStaticsPanel();
    panel->showCup = cups != Cups::Nothing;
    panel->placeCoins = stage.GetOrderCoin();
    if (panel->showCup)
        ShowCups(*panel);
    panel->ActivateShareButton();
    // A missed goal is not cheered, though the level rises and the coins are paid.
    panel->SetStageEndPanel(stage.currentStageStaticData, won,
                            !isBossStage ? LevelCompleted
                            : won        ? BossDefated
                                         : BossWin);
    panel->OnPressedContinue.Set(this, [this, panel] {
        Destroy(panel->GetObject());
        stage.FadeThen([this] {
            RaceView::SetCurrentMisionInfo();
            stage.QuitStage(stage.ShowIntersitial());
        });
    });
    panel->SetActive(true);
}

void StageResult::ShowCups(StatisticsPanel& panel) const
{
    CupTab& tab = *panel.cupTab;
    const std::shared_ptr<Sprite> carPicture = boss->bossCar->carSkins.at(0).skinSprite;
    if (cups == Cups::Lost)
        tab.MakeLoseAllCupAnimaition(boss->bossSprite, carPicture);
    else
        tab.SetCurrentState(LevelProfile::CupCount(), boss->bossSprite, carPicture);

    const bool bossIsReady = LevelProfile::CupCount() >= RaceView::CupsForBossRace;
    tab.InfoIcon->SetActive(!bossIsReady);
    if (bossIsReady) {
        tab.SetSubHeaderText("BOSS RACE READY", "");
        // One fade takes half a second, so a full blink takes one second. It loops without end,
        // which is why the other branch has to kill it.
        Tween::Fade(tab.header, 0, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    } else {
        tab.SetSubHeaderText("Next Boss",
                             "    Collect all <color=yellow>golden</color> cups to race " + boss->bossName);
        Tween::Kill(tab.header);
    }
}
