/*
 * Plays the hub as a player would and checks what it shows: the stage and header that follow from
 * saved progress, the city records and their cards, shaders that compile only during warm-ups, and
 * the ways out through Escape. The fixture plays past the onboarding until the garage button
 * appears, so its tests start in a standing hub. The drawing test starts its own game instead,
 * because the offscreen display and drawing have to be switched on before the hub is entered.
 * Progress is written through static setters and read back from the screen.
 */
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "menu/hub/CityInfoPopup.h"
#include "menu/hub/CityProfile.h"
#include "menu/hub/LeagueCard.h"
#include "menu/hub/LeagueCardScroll.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/RaceView.h"
#include "support/ScriptedGame.h"

#include <set>

namespace {

// ScriptedGame is a protected base, so test bodies can call Play and Shows directly.
class Hub : public testing::Test, protected ScriptedGame {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test goes on without
    // a hub.
    void SetUp() override { ASSERT_TRUE(Play("set isOnboardingCompleted 1\nuntil GarageButton")); }
};

} // namespace

TEST_F(Hub, ProgressChoosesTheStageAndItsHeader)
{
    const auto& normal = GameData::GetAllNormalMissionInfo();
    const int count = int(normal.size());
    const MissionInfo& lastBoss = GameData::GetAllBossMissionInfo().back();
    // The rows probe the edges. A level below 1 counts as 1, and one past the last stage starts
    // again at normal[0] while the title keeps counting. With the bosses "completed", 18 and 2
    // cups give normal[17], but 18 and 5 cups give normal[0] under the same title.
    const struct {
        int level;
        int cups;
        std::string boss;
        const MissionInfo& stage;
        std::string title;
        bool showsCups;
    } cases[] = {{-3, 0, "b_5", normal[0], "LEVEL 1", false},
                 {4, 2, "b_5", normal[3], "LEVEL 4", false},
                 {6, 2, "b_8", normal[5], "LEVEL 6", true},
                 {count, 0, "b_8", normal.back(), fmt::format("LEVEL {}", count), false},
                 {count + 1, 3, "b_8", normal[0], fmt::format("LEVEL {}", count + 1), true},
                 {17, 4, "b_3", lastBoss, "BEAT BABY BILL", false},
                 {18, 2, "completed", normal[17], "LEVEL 18", false},
                 {18, 5, "completed", normal[0], "LEVEL 18", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} cups", each.level, each.cups));
        LevelProfile::SetCurrentLevel(each.level);
        LevelProfile::SetCupCount(each.cups);
        LevelProfile::SetNextBeatBoss(each.boss);
        // One hub serves all rows, so the stage and header are set anew after the three profile
        // values have changed.
        RaceView::SetCurrentMisionInfo();
        MenuPanel::Instance()->raceView->SetLevelHeader();
        RunFrames(1);
        EXPECT_EQ(Json::Write(RaceView::currentMission), Json::Write(each.stage));
        // Titles are looked up in quotes, object names such as CupRow without them.
        EXPECT_TRUE(Shows('"' + each.title + '"'));
        EXPECT_EQ(Shows("CupRow"), each.showsCups);
    }
}

TEST_F(Hub, CityRecordsAreCompletedAndKeepTheirOrder)
{
    // Puts order and completion into one string: a completed tokyo1 followed by an open osoka1
    // reads "tokyo1! osoka1 ".
    const auto ids = [] {
        std::string joined;
        for (const CityProfileData& record : CityProfile::GetAllCityProfileData())
            joined += record.cityId + (record.isCompleted ? "! " : " ");
        return joined;
    };
    // Text that does not parse gives the three standard cities, none completed.
    StoredText{"CityProfiles"}.Set("{broken");
    EXPECT_EQ(ids(), "osoka1 tokyo1 losAngelas1 ");
    // Stored records keep their places, even "gone", which is no standard city. The standard
    // cities that are missing follow behind them.
    StoredText{"CityProfiles"}.Set(R"([{"cityId":"tokyo1"},{"cityId":"gone"}])");
    CityProfile::SaveCityCompleted("tokyo1");
    EXPECT_EQ(ids(), "tokyo1! gone osoka1 losAngelas1 ");
    EXPECT_FALSE(CityProfile::IsCityCompleted("unknown"));
}

TEST_F(Hub, CityCardsOpenInTurnAndTellTheirFacts)
{
    CityProfile::SaveCityCompleted("osoka1");
    const auto carousel = Instantiate<LeagueCardScroll>("Game/Hub/CityCarousel", MenuPanel::Instance()->child);
    carousel->SetScroll();
    const auto cards = carousel->GetComponentsInChildren<LeagueCard>();
    const auto opened = [&] {
        return std::array{cards.at(0)->leagueOpened, cards.at(1)->leagueOpened, cards.at(2)->leagueOpened};
    };
    carousel->Init();
    // Until the lock tutorial is completed, a finished osoka1 leaves just the middle card open.
    EXPECT_EQ(opened(), (std::array{false, true, false}));
    ZorvathsProfile::SetIsCityLockTutorialCompleted(true);
    carousel->SwipeToCity("tokyo1");
    carousel->Init();
    cards[2]->MakeLockAnimation({});
    // The third card's flag is read after the lock animation has had its time.
    RunSeconds(2.1f);
    EXPECT_EQ(opened(), (std::array{true, true, true}));

    cards[1]->HandlePressedInfoButton();
    RunSeconds(4.9f);
    EXPECT_FALSE(Shows("CloseCityInfo"));
    ASSERT_TRUE(Play("tap CloseCityInfo"));
    EXPECT_FALSE(Scenes::Find<CityInfoPopup>());
    EXPECT_TRUE(Play("tap CityRace\nuntil SwipePanel"));
}

TEST(HubDrawn, ShowsNothingThatItsWarmUpsDidNotCompile)
{
    ScriptedGame game;
    Display::OpenOffscreen(384, 216);
    Renderer::SetDrawing(true);
    // The handler below captures nothing and stays registered when the body ends, so the set it
    // fills has to be static.
    static std::set<int> warmUpFrames;
    Renderer::OnWarmUp.Add([] { warmUpFrames.insert(Time::FrameCount()); });
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nuntil RaceButton"));

    // The interface's first shaders came before.
    std::vector<std::string> unwarmed;
    const Log::Listener previous = Log::SetListener([&](Log::Level, std::string_view line) {
        // A compile logged in frame 40 is excused only if a warm-up has already been noted for
        // frame 40.
        if (line.starts_with("compiling the shader") && !warmUpFrames.contains(Time::FrameCount()))
            unwarmed.emplace_back(line);
    });
    // The car drives into the spotlight, and the garage opens in a light of its own and closes again.
    const bool played = game.Play("wait 1.5\ntap GarageButton\nuntil GarageBack\nwait 0.5\ntap GarageBack\n"
                                  "until RaceButton\nwait 1");
    // The listener refers to a local vector, so the old one returns before the ASSERT, which could
    // leave the function early.
    Log::SetListener(previous);
    ASSERT_TRUE(played);
    // Without this the empty list below could also come from warm-ups that were not noticed.
    EXPECT_GE(warmUpFrames.size(), 3u);
    EXPECT_EQ(unwarmed, std::vector<std::string>{});
}

// Escape leaves the garage first, and the game only from the hub and only once the player has said so.
TEST_F(Hub, EscapeAsksBeforeTheGameIsLeft)
{
    // The second Escape takes the question away again.
    ASSERT_TRUE(Play("wait 1.5\nkey Escape\nuntil \"QUIT THE GAME?\" 2\nkey Escape\nwait 0.5"));
    EXPECT_FALSE(Shows("QuitPanel"));
    ASSERT_TRUE(Play("tap GarageButton\nuntil GarageBack 2\nwait 1\nkey Escape\nuntil RaceButton 3\nwait 0.5"));
    EXPECT_FALSE(Shows("QuitPanel") || Device::QuitRequested());
    ASSERT_TRUE(Play("key Escape\ntap QuitNo\nwait 0.5"));
    EXPECT_FALSE(Device::QuitRequested());
    ASSERT_TRUE(Play("tap QuitGame\ntap QuitYes"));
    EXPECT_TRUE(Device::QuitRequested());
}
