/*
 * Loads small stand-alone scenes through the loading screen and watches it frame by frame until it
 * goes away. The fixture prepares empty scenes, a league and the race's loading info, and notes
 * each end-of-load event together with the state it found. Each test then sets the tracks, league
 * or tutorial flag before it calls LoadScene, looks at the picture after two frames, and lets
 * Watch run the load out.
 */
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// What the screen showed in each frame of a load, and in which order the signs of its end came.
struct Watched {
    // Noted only while the progress bar's parent is shown, so frames without a bar add nothing.
    std::vector<int> percents;
    // One entry for each UISceneLoaded event; a second entry would mean that the end was announced
    // twice.
    std::vector<std::string> ends;
    // Set when the load counts as finished while the bar is still up and no end event has come.
    bool loadedEarly = false;
};

class LoadingScreen : public testing::Test {
protected:
    LoadingScreen()
    {
        // Empty scenes are enough, since the tests look at the loading and not at what is loaded.
        for (const char* scene : {"FixtureTrack", "FixtureHud", "Tutorial"})
            WriteResource(fmt::format("Scenes/{}.xml", scene), "<Scene/>");
        RaceSettings::selectedLeague = GameData::GetLeagues()->LeagueDatas.front();
        WorldLoading::raceLoadingInfo = {"Canal Run", 2};
        // When the event comes, the scenes must count as loaded and the screen must already be
        // gone; otherwise the entry reads "too soon".
        LoadingScreenUI::UISceneLoaded.Add([this] {
            watched.ends.push_back(
                LoadingScreenUI::IsLoaded() && !LoadingScreenUI::Instance() ? "scenes stand, race told" : "too soon");
        });
    }

    /// Runs the load through, noting the percentage in every frame.
    void Watch(float seconds = 10)
    {
        // Runs for the full time and does not stop when the load ends, so a late second event
        // would still be caught.
        for (float time = 0; time < seconds; time += FrameSeconds) {
            // The screen is fetched anew in each frame because it disappears during the loop.
            if (const auto screen = LoadingScreenUI::Instance()) {
                const std::string text = screen->LoadedProcentText->Text();
                if (screen->fullBar->GetObject()->Parent()->IsActiveSelf())
                    watched.percents.push_back(std::stoi(text));
                watched.loadedEarly = watched.loadedEarly || (LoadingScreenUI::IsLoaded() && watched.ends.empty() &&
                                                              screen->fullBar->GetObject()->Parent()->IsActiveSelf());
            }
            RunFrames(1);
        }
    }

    template <class T>
    static Ref<T> Part(std::string_view path)
    {
        // The loading screen has to be up, so this is called after LoadScene and some frames,
        // before Watch.
        return LoadingScreenUI::Instance()->GetObject()->Find(path)->GetComponent<T>();
    }

    Watched watched;
};

TEST_F(LoadingScreen, ARaceLoadsItsTrackThenItsInterfaceAndSkipsTheGapsBetween)
{
    // A single track is no series, so the race number stays hidden although the loading info says
    // 2.
    RaceSetupSettings::selectedTracks.assign(1, {GameData::AllTracks().front(), 1});
    LoadingScreenUI::LoadScene("FixtureTrack", "FixtureHud");
    EXPECT_FALSE(LoadingScreenUI::IsLoaded());
    RunFrames(2);
    EXPECT_EQ(Part<Label>("TrackInfo/trackName")->Text(), "Canal Run");
    EXPECT_FALSE(Part<Image>("TrackInfo/lapCount")->GetObject()->IsActiveSelf());
    EXPECT_FALSE(LoadingScreenUI::Instance()->GetObject()->Find("TrackInfo/tutorialHeader")->IsActiveSelf());
    EXPECT_TRUE(Part<Image>("TrackPicture/trackImage")->GetSprite());
    Watch();

    // An empty list would count as sorted and pass the loop below, so it is ruled out first.
    ASSERT_FALSE(watched.percents.empty());
    EXPECT_TRUE(std::ranges::is_sorted(watched.percents));
    // Between the track and the interface the bar jumps: 63 may be followed by 70, but 64 to 69
    // and anything above 97 must not appear.
    for (const int percent : watched.percents)
        EXPECT_TRUE(percent <= 63 || (percent >= 70 && percent <= 97)) << percent;
    EXPECT_FALSE(watched.loadedEarly);
    EXPECT_TRUE(LoadingScreenUI::IsLoaded());
    EXPECT_FALSE(LoadingScreenUI::Instance());
    EXPECT_THAT(watched.ends, ElementsAre("scenes stand, race told"));
    EXPECT_EQ(Scenes::ActiveName(), "FixtureTrack");

    // A restart runs the same two scenes again, the whole way.
    watched = {};
    // The notes were cleared just before, so the single entry expected afterwards belongs to the
    // restart.
    LoadingScreenUI::ReloadCurrentScene();
    Watch();
    EXPECT_THAT(watched.ends, ElementsAre("scenes stand, race told"));
}

TEST_F(LoadingScreen, ARunOfRacesShowsTheRacesNumberAndABossLeagueItsBoss)
{
    RaceSetupSettings::selectedTracks.assign(3, {GameData::AllTracks().front(), 1});
    LoadingScreenUI::LoadScene("FixtureTrack", "FixtureHud");
    RunFrames(2);
    const auto lapCount = Part<Image>("TrackInfo/lapCount");
    EXPECT_TRUE(lapCount->GetObject()->IsActiveSelf());
    // The number comes from the loading info set in the fixture, and picks the picture of that
    // name.
    EXPECT_EQ(lapCount->GetSprite()->AssetPath(), "TrackImages/2");
    // The first load has to run out before the next LoadScene can show a new screen.
    Watch();

    const auto& leagues = GameData::GetLeagues()->LeagueDatas;
    // The result is dereferenced directly, so the game data must contain a boss league.
    RaceSettings::selectedLeague = *std::ranges::find_if(leagues, [](const auto& league) { return league->isBoss; });
    LoadingScreenUI::LoadScene("FixtureTrack", "FixtureHud");
    RunFrames(2);
    const BossScriptableObject& boss = *RaceSettings::selectedLeague->boss;
    EXPECT_FALSE(LoadingScreenUI::Instance()->GetObject()->Find("TrackInfo")->IsActiveSelf());
    EXPECT_EQ(Part<Label>("BossInfo/bossName")->Text(), boss.bossName);
    EXPECT_EQ(Part<Image>("BossInfo/bossImage")->GetSprite(), boss.bossSprite);
    EXPECT_EQ(Part<Image>("BossInfo/bossCarImage")->GetSprite(), boss.bossCar->carSkins.at(0).skinSprite);
}

TEST_F(LoadingScreen, TheLessonRaceLoadsAloneAndIsCalledSingapore)
{
    RaceSettings::SetIsTutorial(true);
    LoadingScreenUI::LoadScene("Tutorial", LoadMode::Single);
    RunFrames(2);
    // The tutorial flag outweighs the loading info, which still says "Canal Run".
    EXPECT_EQ(Part<Label>("TrackInfo/trackName")->Text(), "Singapore");
    EXPECT_TRUE(LoadingScreenUI::Instance()->GetObject()->Find("TutorialImage")->IsActiveSelf());
    Watch();
    for (const int percent : watched.percents)
        EXPECT_LE(percent, 90);
    EXPECT_TRUE(LoadingScreenUI::IsLoaded());
    EXPECT_EQ(Scenes::ActiveName(), "Tutorial");
}

} // namespace
