/*
 * Ends a boss race without driving one: the fixture fills in the race settings, shows the result
 * screen alone and reports a win or a loss with a place. The result then goes through its popup
 * and speeches to the buttons that the outcome allows, and the tests check what is booked in the
 * profile and which scene follows. Empty scenes are written for the places it can leave to, so
 * that loading them works.
 */
#include "race_ui/league/EliminationEndGameResult.h"

#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/ui/UiFixture.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/boss/BossDefeatedPopup.h"
#include "menu/loading/IntersitialScene.h"
#include "online/ads/PerfectLaunchPopup.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"
#include "support/GameScreen.h"
#include "tutorial/speech/SpechPopup.h"

namespace {

/// The end of the first boss league's race, on a track whose scenes stand empty.
class BossRaceEnd : public UiFixture {
protected:
    BossRaceEnd()
    {
        league = GameData::GetLeagues()->BossLeagues().front();
        RaceSettings::selectedLeague = league;
        RaceSettings::selectedRegime = WorldLoading::streetRegime();
        auto run = std::make_shared<RaceInfo>();
        run->playerRace = std::make_shared<Racer>();
        run->targetRaceCount = 1;
        RaceSettings::selectedLootInfo = run;
        // A copy of the league's track, so that the new scene name does not reach the shared game
        // data.
        auto track = std::make_shared<TrackPreset>(*league->leagueTracks.front());
        track->TrackSceneName = "TestTrack";
        WorldLoading::LoadingTrack = track;
        WriteResource("Scenes/TestTrack.xml", "<Scene/>");
        WriteResource("Scenes/" + RaceSettings::selectedRegime->m_RegimeSceneName + ".xml", "<Scene/>");
        WriteResource("Scenes/IntersitialAdScene.xml", "<Scene/>");

        Show(R"(<Object use="RaceUI/League/Result/EliminationResult"/>)");
        // The result is inactive until Finish, so the search has to include hidden objects.
        result = screen->GetComponentInChildren<EliminationEndGameResult>(Hidden::Include);
    }

    void Finish(bool won, int place)
    {
        // The place is static and is set before the result is activated and told the outcome, so
        // it is in place whenever the result reads it.
        EliminationEndGameResult::resultPoll = place;
        result->SetActive(true);
        result->EliminationFinished(won);
    }

    /// Runs through the popup and both speeches, tapping when a speech waits for it.
    void RunSpeeches(const std::string& until)
    {
        // The text that ends the run is a button of the expected outcome, so this also checks that
        // the button comes within 30 s.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (result && result->spechPopup->pass)
                    result->spechPopup->OnPressed();
                return GameScreen::Shows(until);
            },
            30));
    }

    const BossScriptableObject& Boss() const { return *league->boss; }

    std::shared_ptr<LeagueData> league;
    Ref<EliminationEndGameResult> result;
};

} // namespace

TEST_F(BossRaceEnd, AWinGivesTheBossCarsCardAndCompletesTheLeagueAfterTheSpeeches)
{
    const std::string carId = Boss().bossCar->m_CarId;
    const int cards = PlayerProfile::GetPlayerCarData(carId)->carCollectedAmount;
    // Starts the xp at 10 rather than 0, so the check at the end tells adding from overwriting.
    PlayerProfile::SetMemoryXpOfRegime(GameData::StreetRegimeId, 10);
    Finish(true, 1);
    RunSpeeches("Claim");
    EXPECT_FALSE(result->spechPopup->IsActiveAndEnabled());
    EXPECT_FALSE(result->bossDefeatedPopup->IsActiveAndEnabled()) << "the won car has the screen to itself";
    GameScreen::Tap("Claim");

    EXPECT_EQ(PlayerProfile::FirstWinCount(), 1);
    // One card more than before, counted from the stock read at the start, as the profile may
    // already hold some.
    EXPECT_EQ(PlayerProfile::GetPlayerCarData(carId)->carCollectedAmount, cards + 1);
    const auto completed = PlayerProfile::GetCompletedBossLeagues();
    EXPECT_NE(std::ranges::find(completed, league->leagueId), completed.end());
    const int xp =
        RaceSettings::selectedLootInfo->GetRaceXp(*RaceSettings::selectedLootInfo->playerRace, 1, league->LeagueLevel);
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, xp + 10);
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), IntersitialScene::SceneName);
    EXPECT_FALSE(IntersitialScene::ShowAd);
}

TEST_F(BossRaceEnd, ALossRetriesThroughTheLaunchAdvertOnceThenPaysAtOnce)
{
    // Five diamonds above the price: they stay at price + 5 while the popup is open and after it
    // is closed, and the second retry leaves 5.
    const int price = Boss().bossRaceDiamondAmount;
    PlayerProfile::SetDiamond(price + 5);
    // An empty launch stock is what makes the first retry open the advert's popup.
    PlayerProfile::SetPerfectLaunchBoosterCount(0);
    Finish(false, 4);
    RunSpeeches("RetryButton");
    EXPECT_TRUE(GameScreen::Shows("ExitButton"));

    GameScreen::Tap("RetryButton");
    const auto popup = screen->GetComponentInChildren<PerfectLaunchPopup>();
    ASSERT_TRUE(popup) << "no launch in stock: the advert's popup comes first";
    EXPECT_EQ(PlayerProfile::Diamond(), price + 5);
    GameScreen::Tap("ClosePerfectLaunch");
    RunFrames(1);
    EXPECT_EQ(PlayerProfile::Diamond(), price + 5) << "closing it changes nothing";

    GameScreen::Tap("RetryButton");
    EXPECT_FALSE(screen->GetComponentInChildren<PerfectLaunchPopup>());
    EXPECT_EQ(PlayerProfile::Diamond(), 5);
    RunSeconds(0.5f);
    // Paying and loading are apart: the diamonds are gone at once, but half a second later the
    // track is not yet the active scene.
    EXPECT_NE(Scenes::ActiveName(), "TestTrack");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "TestTrack"; }, 10));
}

TEST_F(BossRaceEnd, ALossWithoutTheDiamondsOffersOnlyTheWayOutAndBooksItsXp)
{
    // One diamond short of the price, the nearest amount at which the retry must be withheld.
    PlayerProfile::SetDiamond(Boss().bossRaceDiamondAmount - 1);
    Finish(false, 5);
    RunSpeeches("ExitButton");
    EXPECT_FALSE(GameScreen::Shows("RetryButton"));
    GameScreen::Tap("ExitButton");
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, 5);
    // The xp is booked, but a loss leaves no end-of-game reward waiting in the profile.
    EXPECT_FALSE(PlayerProfile::HaveReward(PlayerProfile::GetEndGameRewardData()));
}
