/*
 * Runs the league carousel inside a small set-up screen and checks which cards are open, what the
 * conditions tab shows, and how the arrows, OK and back respond. Progress such as trophies, wins
 * and beaten bosses is written before Open, which sets the static boss flag and selected league,
 * builds the layout and switches the carousel on last. The fixture plays the host: it counts
 * presses of OK and hands over two track slots. Tests then browse by taps or keys and give the
 * scroll a second to settle before reading the selected panel.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFixture.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "leagues/select/LeaguesSelectionTab.h"
#include "leagues/ui/LeagueMissionInfoTab.h"
#include "leagues/ui/LeagueOpenTargetView.h"
#include "leagues/ui/LeagueSelectUi.h"
#include "leagues/ui/OpenedElementsInLeagueTab.h"
#include "menu/widgets/BasicSlider.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"

namespace {

/// The carousel in a set-up of its own: OK, back, a race info with two track slots, and the league info.
class LeagueCarousel : public UiFixture {
protected:
    /// `width` is the screen's width in the canvas's units: 720 at 9:16, about 580 at 9:21 and 960 at 3:4.
    void Open(bool boss, const std::string& selected, int width = 720)
    {
        // A test may open the carousel several times. The old screen goes first, with a frame for
        // the removal to take effect, or lookups by name could find the arrows and buttons of the
        // previous one.
        if (screen) {
            Destroy(screen);
            RunFrames(1);
        }
        // Both statics are set before the screen is shown, as they decide which list the carousel
        // builds and where it starts.
        LeaguesSelectionTab::isBossLeagues = boss;
        const Leagues& leagues = *GameData::GetLeagues();
        const Leagues::List list = boss ? leagues.BossLeagues() : leagues.NormalLeagues();
        // `selected` must be an id from the list that `boss` picks, because the result of the
        // search is used without a check for the end.
        RaceSettings::selectedLeague = *std::ranges::find(list, selected, &LeagueData::leagueId);
        Show(R"(<Object name="Setup" size="720 1280">
                  <Object id="carousel" use="Menu/Leagues/LeaguesSelectionTab" active="false">
                    <LeaguesSelectionTab acceptButton="#ok" backButton="#back" raceInfoTab="#raceInfo"
                                         openedElementsInLeagueTab="#info"/>
                  </Object>
                  <Object id="raceInfo" name="RaceInfo" size="600 200" at="0 -300">
                    <Object name="Slot1" size="200 200"><Image/><Object name="Bg"><Image/></Object></Object>
                    <Object name="Slot2" size="200 200"><Image/><Object name="Bg"><Image/></Object></Object>
                  </Object>
                  <Object id="info" use="Menu/Leagues/OpenedElementsInLeagueTab" active="false" at="0 -200"/>
                  <Object id="ok" name="OkButton" use="Kit/PrimaryButton" text="OK" size="200 100" at="0 -560"/>
                  <Object id="back" name="BackButton" use="Kit/IconButton" size="100 100" at="-300 -560"/>
                </Object>)");
        // The layout is written for 720 units. Only the width is replaced, so the height stays
        // 1280 and the shape of the screen changes.
        RectOf(Named("Setup"))->SetSize({float(width), 1280});
        carousel = screen->GetComponentInChildren<LeaguesSelectionTab>(Hidden::Include);
        // The carousel is still inactive here, so the host's functions are in place before it can
        // call them.
        carousel->host.pressedOk = [this] { ++okPresses; };
        carousel->host.trackSlots = [this] {
            std::vector<std::pair<Ref<Image>, Ref<Image>>> slots;
            // Each slot is handed over as a pair: its own image and the image of its Bg child.
            for (const char* name : {"Slot1", "Slot2"})
                slots.emplace_back(The<Image>(name), Named(name)->Find("Bg")->GetComponent<Image>());
            return slots;
        };
        carousel->SetActive(true);
        RunFrames(3);
    }

    Ref<LeagueSelectUi> Card(const std::string& leagueId) const { return carousel->CardOf(leagueId); }
    // Takes the parents into account, so an object that is active itself still counts as not shown
    // under an inactive one.
    bool Shown(std::string_view name) const { return Named(name)->IsActiveInHierarchy(); }
    Ref<OpenedElementsInLeagueTab> Info() const { return carousel->openedElementsInLeagueTab; }
    std::vector<Ref<LeagueMissionInfoTab>> Conditions() const
    {
        // Returned by value, so the list is a snapshot. Ask again after browsing or setting
        // another league.
        return Info()->leagueOpenTargetView->leagueMissionInfoTabs;
    }

    static void SetLevel(int level)
    {
        // Stores the trophies that place the player in `level`, which is what boss leagues open
        // by. Normal leagues open by wins instead.
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(level));
    }

    Ref<LeaguesSelectionTab> carousel;
    int okPresses = 0;
};

} // namespace

TEST_F(LeagueCarousel, OpenLeagueIsSelectedAndClosedOnesShowWhatTheyNeed)
{
    Open(false, "league1");
    ASSERT_EQ(carousel->leaguesPair.size(), 9U);
    EXPECT_FALSE(Card("league1")->IsLocked());
    // A near, a middle and the last league stand for the closed ones. With no wins stored, only
    // league1 is open.
    for (const char* closed : {"league2", "league5", "league9"}) {
        const auto card = Card(closed);
        EXPECT_TRUE(card->IsLocked()) << closed;
        EXPECT_TRUE(card->lockImage->IsActiveSelf());
        EXPECT_TRUE(card->lockBgImage->IsActiveSelf());
        EXPECT_FALSE(card->button->IsActiveSelf());
        EXPECT_TRUE(card->needToPass->GetObject()->IsActiveSelf());
    }
    EXPECT_TRUE(Shown("OkButton"));
    EXPECT_TRUE(Shown("BackButton"));
    // Opening on an open league is enough to remember it, with no press of OK.
    EXPECT_EQ(Leagues::GetLastLeagueId(), "league1");
    EXPECT_TRUE(Card("league1")->selectButton->GetObject()->IsActiveSelf());

    // Browsing onto a closed league: its conditions, OK gone, back still there, and the league kept.
    Tap("NextLeague");
    RunSeconds(1);
    EXPECT_EQ(carousel->scrollSnap->SelectedPanel(), 1);
    EXPECT_TRUE(Info()->GetObject()->IsActiveSelf());
    EXPECT_FALSE(Shown("OkButton"));
    EXPECT_TRUE(Shown("BackButton"));
    // Browsing onto a closed card must not select it, or the player could be left with a league
    // that cannot be raced.
    EXPECT_EQ(RaceSettings::selectedLeague->leagueId, "league1");
    ASSERT_EQ(Conditions().size(), 1U);
    EXPECT_EQ(Conditions().front()->infoTExt->Text(), "Win Rookie Row league 1 times");
    EXPECT_FALSE(Conditions().front()->checkImage->IsActiveSelf());

    // A condition's tab leads back to its league.
    Tap("LeagueMissionInfoTab");
    RunSeconds(1);
    EXPECT_EQ(carousel->scrollSnap->SelectedPanel(), 0);
    EXPECT_TRUE(Shown("OkButton"));

    // A card's own button is the set-up's OK.
    Tap("LeagueSelectButton");
    EXPECT_EQ(okPresses, 1);
}

// On a screen too narrow for a card between the arrows, the row shrinks until the centred card clears them, and the
// arrows still browse it; where it fits, the card keeps its own size.
TEST_F(LeagueCarousel, TheCentredCardClearsTheArrowsOnEveryScreen)
{
    // 720 and 960 have room for the full card. 580 is the narrow screen on which the row must
    // shrink.
    for (const int width : {720, 580, 960}) {
        for (const bool boss : {false, true}) {
            SetLevel(3);
            Open(boss, boss ? "boss1" : "league1", width);
            RunFrames(2);
            const Rect card = UiQuery::ScreenRect(*Card(boss ? "boss1" : "league1")->GetObject()).value();
            // The arrows are measured before browsing, and the same rectangles serve again for the
            // second card below.
            const Rect previous = UiQuery::ScreenRect(*Named("PreviousLeague")).value();
            const Rect next = UiQuery::ScreenRect(*Named("NextLeague")).value();
            const std::string shape = std::to_string(width) + (boss ? " boss" : " normal");
            EXPECT_GT(card.min.x, previous.max.x) << shape;
            EXPECT_LT(card.max.x, next.min.x) << shape;
            // The card is 500 by 300. Keeping that ratio shows that the row shrinks evenly and is
            // not squeezed in width alone.
            EXPECT_NEAR(card.Size().x / card.Size().y, 500.0f / 300, 0.01f) << shape;
            if (width >= 720)
                EXPECT_NEAR(card.Size().x, 500, 0.5f) << shape;

            Tap("NextLeague");
            RunSeconds(1);
            EXPECT_EQ(carousel->scrollSnap->SelectedPanel(), 1) << shape;
            const Rect second = UiQuery::ScreenRect(*carousel->scrollSnap->Panel(1)).value();
            // The second card must rest midway between the arrows, which fails if the scroll
            // distance does not follow the row's scale.
            EXPECT_NEAR(second.Center().x, (previous.Center().x + next.Center().x) / 2, 1) << shape;
        }
    }
}

// An arrow that would lead past the end of the row is greyed out, whether the row starts there or is browsed there.
TEST_F(LeagueCarousel, TheArrowThatLeadsPastAnEndIsGreyedOut)
{
    SetLevel(3);
    for (const bool boss : {false, true}) {
        const Leagues& leagues = *GameData::GetLeagues();
        const Leagues::List list = boss ? leagues.BossLeagues() : leagues.NormalLeagues();
        const std::string shape = boss ? "boss" : "normal";
        const auto lit = [this](const char* arrow) { return The<Button>(arrow)->IsInteractable(); };

        Open(boss, list.front()->leagueId);
        EXPECT_FALSE(lit("PreviousLeague")) << shape;
        EXPECT_TRUE(lit("NextLeague")) << shape;
        // One press fewer than there are leagues: nine normal leagues take eight presses and end
        // on panel 8.
        for (size_t i = 1; i < list.size(); ++i)
            Press(Key::Right);
        RunSeconds(1);
        EXPECT_EQ(carousel->scrollSnap->SelectedPanel(), int(list.size()) - 1) << shape;
        EXPECT_TRUE(lit("PreviousLeague")) << shape;
        EXPECT_FALSE(lit("NextLeague")) << shape;

        // Opened on the last league, the row starts with its way on greyed out; a step back lights it again.
        Open(boss, list.back()->leagueId);
        EXPECT_FALSE(lit("NextLeague")) << shape;
        Tap("PreviousLeague");
        RunSeconds(1);
        EXPECT_TRUE(lit("NextLeague")) << shape;
        EXPECT_TRUE(lit("PreviousLeague")) << shape;
    }
}

TEST_F(LeagueCarousel, ConditionTabsCountFirstPlacesAndTickThoseMet)
{
    // Five first places against a condition of three show that the bar stops at its maximum, 3 of
    // 3. League2 has one of the two it needs, so its tab stays without a tick.
    for (int win = 0; win < 5; ++win)
        LeaguesProfile::SaveLeagueWinResult("league1", 1);
    LeaguesProfile::SaveLeagueWinResult("league2", 1);
    Open(false, "league1");
    // A copy of the fourth league, so the conditions can be replaced without changing the shared
    // game data that other tests read.
    LeagueData twoConditions = *GameData::GetLeagues()->NormalLeagues().at(3);
    twoConditions.openingConditions = {{"league1", 3}, {"league2", 2}};
    // The tab starts inactive and the selected league is open, so it is switched on by hand before
    // it is filled.
    Info()->SetActive(true);
    Info()->SetOpenedElementsInLeagueTab(std::make_shared<LeagueData>(twoConditions));
    RunFrames(2);
    const auto tabs = Conditions();
    ASSERT_EQ(tabs.size(), 2U);
    EXPECT_TRUE(tabs[0]->checkImage->IsActiveSelf());
    EXPECT_EQ(tabs[0]->slider->viewValue(), 3);
    EXPECT_EQ(tabs[0]->slider->viewMaxValue(), 3);
    EXPECT_FALSE(tabs[1]->checkImage->IsActiveSelf());
    EXPECT_EQ(tabs[1]->slider->viewValue(), 1);
    // Two tabs have a spacing of their own, set on the layout that holds them.
    EXPECT_EQ(Info()->leagueOpenTargetView->parent->spacing, LeagueOpenTargetView::SpacingOfTwo);
    EXPECT_TRUE(Info()->trackParent->IsActiveSelf());
    EXPECT_EQ(Info()->trackNameText->Text(), twoConditions.leagueTracks.front()->TrackName());
    EXPECT_FALSE(Info()->bossRaceParent->IsActiveSelf());
}

TEST_F(LeagueCarousel, NewLeagueUnlocksBeforeOkAndBackReturn)
{
    LeaguesProfile::SaveLeagueWinResult("league1", 1);
    // Despite its name, this tells whether league2's opening conditions are met. One first place
    // in league1 is enough, and league2 itself has not been raced.
    ASSERT_TRUE(LeaguesProfile::IsLeagueCompleted("league2"));
    // Set before Open, since the carousel looks at it when it starts. It is cleared again by the
    // time the unlocking ends, as checked below.
    LeaguesSelectionTab::IsNewLeague = true;
    Open(false, "league2");
    const auto card = Card("league2");

    // The conditions are shown, the slots are hidden, and nothing can be pressed.
    EXPECT_TRUE(Shown("AnimationBlocker"));
    EXPECT_FALSE(Shown("OkButton"));
    EXPECT_FALSE(Shown("BackButton"));
    EXPECT_TRUE(Info()->GetObject()->IsActiveSelf());
    EXPECT_FALSE(Named("Slot1")->IsActiveSelf());
    ASSERT_EQ(Conditions().size(), 1U);
    // The league is already open in the stored progress. The card stays locked for the show until
    // its animation has run.
    EXPECT_TRUE(card->IsLocked());

    // The conditions shrink away, then the slots scale in and the card unlocks.
    RunSeconds(1.6f);
    // The checks fall at about 1.6, 3.1, 5.1 and 6.2 seconds after opening. They follow a fixed
    // order: conditions away, slots in, lock replaced by the unlock picture, card open with its
    // buttons back, and input released.
    EXPECT_FALSE(Info()->GetObject()->IsActiveSelf());
    EXPECT_TRUE(Named("Slot1")->IsActiveSelf());
    EXPECT_TRUE(card->IsLocked());
    EXPECT_TRUE(card->IsAnimating());
    RunSeconds(1.5f);
    EXPECT_FALSE(card->lockImage->IsActiveSelf());
    EXPECT_TRUE(card->unlockImage->IsActiveSelf());
    EXPECT_NEAR(Named("Slot1")->LocalScale().x, 1, 1e-3);
    RunSeconds(2);
    EXPECT_FALSE(card->IsLocked());
    EXPECT_FALSE(card->unlockImage->IsActiveSelf());
    EXPECT_TRUE(Shown("OkButton"));
    EXPECT_TRUE(Shown("BackButton"));
    // The blocker outlasts the return of the buttons, so for about a second they can be seen but
    // not pressed.
    EXPECT_TRUE(Shown("AnimationBlocker"));
    RunSeconds(1.1f);
    EXPECT_FALSE(Shown("AnimationBlocker"));
    EXPECT_FALSE(LeaguesSelectionTab::IsNewLeague);
    EXPECT_EQ(Leagues::GetLastLeagueId(), "league2");
}

TEST_F(LeagueCarousel, BossCardsOpenByLevelAndBeatenOnesAreStruckOff)
{
    struct Case {
        int level;
        // One entry for each boss card, in order, true where the card is locked.
        std::vector<bool> closed;
    };
    // The four bosses need levels 2 to 5. Level 1 therefore opens none, and level 3 opens the
    // first two.
    for (const Case& c : {Case{1, {true, true, true, true}}, Case{3, {false, false, true, true}}}) {
        SetLevel(c.level);
        Open(true, "boss1");
        for (size_t i = 0; i < c.closed.size(); ++i) {
            const auto card = Card("boss" + std::to_string(i + 1));
            EXPECT_EQ(card->IsLocked(), c.closed[i]) << "level " << c.level << " boss " << i + 1;
            // Only the last character is compared, which is enough while the levels have one
            // digit. Boss 1, at i = 0, must end in 2.
            if (c.closed[i])
                EXPECT_EQ(card->needToPass->Text().substr(card->needToPass->Text().size() - 1), std::to_string(i + 2));
            EXPECT_TRUE(card->isBoss);
        }
        // With every card closed, back is still a way out.
        EXPECT_EQ(Shown("OkButton"), !c.closed[0]);
        EXPECT_TRUE(Shown("BackButton"));
    }
}

TEST_F(LeagueCarousel, BeatenBossHasNoSelectButtonAtAnyLevel)
{
    // Level 4 is past what boss1 needs, so the missing select button can only come from the boss
    // being beaten.
    SetLevel(4);
    // The win is written straight into the stored list, so no race has to be run.
    Preferences::SetString("CompletedBossLeagueIds", "boss1");
    Open(true, "boss2");
    const auto beaten = Card("boss1");
    EXPECT_TRUE(beaten->defeatParent->IsActiveSelf());
    EXPECT_TRUE(beaten->prizeCollectedImage->IsActiveSelf());
    EXPECT_FALSE(beaten->selectButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(Card("boss2")->defeatParent->IsActiveSelf());
    EXPECT_EQ(Leagues::GetLastBossLeague(), "boss2");
}
