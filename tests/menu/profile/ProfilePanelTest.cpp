/*
 * Tests the profile panel, its flag chooser and the first naming screen against the stored
 * profile, the strip in the menu and the backend. The panel fixture writes a known player named
 * Rosa before showing the strip and the hidden panel, so a test can tell a kept change from one
 * put back. The naming screen runs on the plain UI fixture with its own markup. A last test needs
 * no screen and compares the backend's seed data with the flag pictures.
 */
#include "menu/profile/ProfileBadget.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "leagues/ProgressRibbon.h"
#include "menu/profile/ChangeFlagPopup.h"
#include "menu/profile/FlagButton.h"
#include "menu/profile/PlayerInfoScreen.h"
#include "services/backend/Backend.h"
#include "tutorial/TutorialMemory.h"

#include <regex>

namespace {

class ProfilePanel : public UiFixture {
protected:
    void SetUp() override
    {
        // Written before the screen is shown, so the strip is built from these values and not from
        // an empty profile.
        PlayerProfile::SetNickNameWithId("Rosa");
        PlayerProfile::SetCencoredRealName("Rosa");
        PlayerProfile::SetFlagName("us");
        PlayerProfile::SetRaceCount(8);
        PlayerProfile::SetFirstWinCount(1);
        Show(R"(<Object use="Menu/ProfileStrip"/><Object use="Popups/Profile/ProfileBadget" active="false"/>)");
        panel = screen->GetComponentInChildren<ProfileBadget>(Hidden::Include);
    }

    // Setting the text does not end an edit, so the end event is raised by hand with the same
    // name, as if the player had finished typing.
    void Rename(const std::string& name)
    {
        const auto field = The<InputField>("PlayerName");
        field->SetText(name);
        field->OnEndEdit.SafeInvoke(name);
        RunFrames(1);
    }

    Ref<ProfileBadget> panel;
};

// Reads the label inside the input field rather than the field's value, so the check covers what
// the player sees.
std::string ShownName(const Ref<Object>& where)
{
    return where->GetComponent<InputField>()->GetComponentInChildren<Label>()->PlainText();
}

} // namespace

TEST_F(ProfilePanel, RenamesWithFreshIdsAndShowsTypedTagsAsTheyAre)
{
    panel->GetObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(The<Label>("LevelName")->Text(), "1");
    EXPECT_EQ(ShownName(Named("PlayerName")), "Rosa");
    EXPECT_FALSE(Named("DeleteAccount")->IsActiveSelf()) << "hidden at every opening";

    Rename("Racer7");
    const std::string first = PlayerProfile::NickName();
    // The same name is entered twice on purpose: the real name stays "Racer7", but the nickname,
    // which carries the id, must differ and be 16 characters long.
    Rename("Racer7");
    EXPECT_EQ(PlayerProfile::RealName(), "Racer7");
    EXPECT_NE(PlayerProfile::NickName(), first) << "a new id each time";
    EXPECT_EQ(PlayerProfile::NickName().size(), 16u);

    // Eight characters that look like markup. They must be stored as typed and drawn as plain
    // text, not read as a bold "x".
    Rename("<b>x</b>");
    EXPECT_EQ(PlayerProfile::CencoredRealName(), "<b>x</b>");
    EXPECT_EQ(ShownName(Named("PlayerName")), "<b>x</b>");
    EXPECT_EQ(The<Label>("PlayerNameText")->PlainText(), "<b>x</b>") << "on the strip too";
}

TEST_F(ProfilePanel, ABlankWarnsForThreeSecondsAndOtherLengthsAreLetGo)
{
    panel->GetObject()->SetActive(true);
    RunFrames(1);
    struct Case {
        const char* name;
        bool warns;
    };
    // The first two names have six characters, a length "Racer7" shows to be accepted, so it is
    // the space or line break that causes the warning. Two and nine characters are refused
    // silently. In all four cases the old name returns to the field.
    for (const Case c : {Case{"ab cde", true}, {"ab\ncde", true}, {"ab", false}, {"abcdefghi", false}}) {
        Rename(c.name);
        EXPECT_EQ(Named("NameWarning")->IsActiveSelf(), c.warns) << c.name;
        EXPECT_EQ(PlayerProfile::RealName(), "Rosa") << c.name;
        EXPECT_EQ(ShownName(Named("PlayerName")), "Rosa") << c.name;
        // Just past three seconds, by which time the warning must be gone; this also gives the
        // next case a clean start.
        RunSeconds(3.1f);
        EXPECT_FALSE(Named("NameWarning")->IsActiveSelf()) << c.name;
    }
}

TEST_F(ProfilePanel, AFlagFromTheChooserReachesThePanelTheStripAndTheBackend)
{
    std::string player;
    Backend::Login({Backend::Identity::Kind::Custom, "flag tester"}, "US",
                   {.succeeded = [&](const LoginResult& result) { player = result.PlayFabId; }});
    // The player's id arrives through the callback, so frames are run until it is filled, for at
    // most 1 s. It is needed below to ask the backend for this player's profile.
    ASSERT_TRUE(RunUntil([&] { return !player.empty(); }, 1));
    panel->GetObject()->SetActive(true);
    RunFrames(1);
    Tap("ChangeFlag");
    ASSERT_TRUE(Named("ChangeFlagPopup")->IsActiveInHierarchy());
    Ref<FlagButton> turkey;
    for (const auto& tile : Named("Flags")->Children())
        if (tile->GetComponent<FlagButton>()->FlagName() == "tr")
            turkey = tile->GetComponent<FlagButton>();
    // Without a tile for "tr" the reference stays empty, and the press below would go through a
    // null reference.
    ASSERT_TRUE(turkey);
    turkey->OnPressed();
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::FlagName(), "tr");
    EXPECT_EQ(turkey->background->GetColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(The<Image>("ProfileFlag")->GetSprite()->AssetName(), "tr");
    EXPECT_EQ(The<Image>("StripFlag")->GetSprite()->AssetName(), "tr");

    // The login gave the country as "US", so finding "tr" here shows that the choice was sent on.
    // The code is lowered before comparing, so its letter case does not matter.
    std::optional<BackendProfile> profile;
    Backend::GetPlayerProfile(player, {.succeeded = [&](const BackendProfile& p) { profile = p; }});
    ASSERT_TRUE(RunUntil([&] { return profile.has_value(); }, 1));
    ASSERT_FALSE(profile->Locations.empty());
    EXPECT_EQ(Text::Lower(profile->Locations.front().CountryCode), "tr");

    Tap("CloseFlags");
    EXPECT_FALSE(Named("ChangeFlagPopup")->IsActiveSelf());
    EXPECT_TRUE(panel->GetObject()->IsActiveSelf());
}

TEST_F(ProfilePanel, APressBesideTheWindowClosesItUnlessHeldOpen)
{
    panel->GetObject()->SetActive(true);
    // While this is set, a press outside the window must not close the panel. The same press is
    // repeated after it is cleared and then has to close it.
    panel->closeCancel = true;
    RunFrames(1);
    // A drag of no length is a press and release at one point, here beside the window.
    Drag({60, 60}, {}, 0);
    EXPECT_TRUE(panel->GetObject()->IsActiveSelf());
    Tap("ProfileWindow");
    panel->closeCancel = false;
    Tap("ProfileWindow");
    EXPECT_TRUE(panel->GetObject()->IsActiveSelf()) << "a press inside the window leaves it";
    Drag({60, 60}, {}, 0);
    EXPECT_FALSE(panel->GetObject()->IsActiveSelf());
}

using NameScreen = UiFixture;

TEST_F(NameScreen, AValidProposedNameCreatesTheProfileAtOnce)
{
    // No flag has this code, so the screen must fall back to the first one, "ad", and store that.
    PlayerProfile::SetFlagName("qq");
    PlayerProfile::SetCencoredRealName("Guest");
    const char* markup =
        R"(<Object name="Screen"><PlayerInfoScreen playerNickNameInput="#name" profileCreateButton="#create"
              flagButton="#flag" ChangeFlagPopup="#chooser"/>
              <Object id="name" name="Name" use="Kit/InputField"/><Object id="create"/>
              <Object id="flag" use="Popups/Profile/FlagButton"/><Object id="chooser" active="false"/></Object>)";
    Show(markup);
    // "Guest" is already an acceptable name, so the screen creates the profile while being shown
    // and closes without any input.
    EXPECT_FALSE(Named("Screen")->IsActiveSelf());
    EXPECT_EQ(PlayerProfile::RealName(), "Guest");
    EXPECT_FALSE(PlayerProfile::IsFirstOpenGame());
    EXPECT_TRUE(PlayerProfile::ShowChangeName()) << "the proposed name was kept";
    EXPECT_EQ(PlayerProfile::FlagName(), "ad") << "an unknown flag shows the first";
    EXPECT_TRUE(PlayerProfile::GetPlayerCarData("s_9").has_value());

    EXPECT_FALSE(TutorialMemory::IsGameInTutorial) << "the naming lesson ends with the saved name";
    EXPECT_EQ(TutorialMemory::TutorialName, "");

    // Restores the first-open state: with no proposed name and the stored key removed, the same
    // markup now has to stay open and wait for a name.
    PlayerProfile::SetCencoredRealName("");
    Preferences::DeleteKey("IsFirstOpenGame");
    Show(markup);
    EXPECT_TRUE(Named("Screen")->IsActiveSelf());
    EXPECT_TRUE(TutorialMemory::IsGameInTutorial) << "the game is in the naming lesson while the screen waits";
    EXPECT_EQ(TutorialMemory::TutorialName, "FillName");
    // The empty name turns the field red at once, and the mark must fade back to white within 0.6
    // s.
    EXPECT_EQ(Named("Name")->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    RunSeconds(0.6f);
    EXPECT_EQ(Named("Name")->GetComponent<Image>()->GetColor(), Color(1, 1, 1, 1));
    EXPECT_TRUE(PlayerProfile::IsFirstOpenGame());
}

TEST(Flags, EveryCountryOfTheBackendsRivalsHasItsOwnFlag)
{
    const std::string seed = Resources::Read("Backend/Seed.json").value();
    // Captures two capital letters after each "country" key. The text and the pattern are named
    // variables because the iterators refer to both for the whole loop. The custom delimiter is
    // needed as the pattern contains a bracket followed by a quote.
    const std::regex country(R"x("country": *"([A-Z]{2})")x");
    int countries = 0;
    for (auto found = std::sregex_iterator(seed.begin(), seed.end(), country); found != std::sregex_iterator();
         ++found) {
        const std::string code = (*found)[1];
        // Codes are upper case in the seed and lower case as asset names. Comparing the names
        // catches a fallback flag, which a check for a missing picture would let through.
        EXPECT_EQ(GameData::GetFlagSprite(code)->AssetName(), Text::Lower(code));
        ++countries;
    }
    // Guards against a pattern that matches nothing, in which case the loop would pass without
    // checking a single flag.
    EXPECT_GT(countries, 10);
    EXPECT_EQ(GameData::GetNewFlag("zz")->AssetName(), "us") << "the package's blank is not a flag";
    const auto all = GameData::GetAllFlagSprites();
    EXPECT_GT(all.size(), 240u);
    EXPECT_EQ(std::ranges::count(all, "zz", &Sprite::AssetName), 0);
}
