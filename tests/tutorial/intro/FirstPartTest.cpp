#include "core/profile/PlayerProfile.h"
#include "core/session/GameManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/setup/RaceSettings.h"
#include "support/Harness.h"
#include "tutorial/TutorialMemory.h"

#include <regex>

namespace {

/// A new player's first start of the menu, with the play-period manager that loads the race.
std::vector<std::string> StartTheMenu()
{
    Object::Create("GameManager")->AddComponent<GameManager>();
    std::vector<std::string> loaded;
    Scenes::OnLoaded.Add([&loaded](const std::string& scene) { loaded.push_back(scene); });
    Scenes::LoadNow("MenuScene");
    RunSeconds(3);
    return loaded;
}

} // namespace

TEST(FirstPart, ANewPlayerGetsAMadeUpNameAndCoinsAndIsTakenToTheScriptedFirstRace)
{
    const std::vector<std::string> loaded = StartTheMenu();
    EXPECT_TRUE(std::regex_match(PlayerProfile::RealName(), std::regex("ID[0-9]{6}"))) << PlayerProfile::RealName();
    EXPECT_EQ(PlayerProfile::NickNameWithId().size(), 18u);
    EXPECT_EQ(PlayerProfile::Coin(), 500);
    EXPECT_EQ(Preferences::GetString("FlagName"), "us");
    EXPECT_EQ(Preferences::GetString("streetRegime_1RegimeOpened"), "RegimeOpened");
    EXPECT_EQ(Preferences::GetInt("streetRegime_1_regime_trophy"), 0);
    EXPECT_TRUE(RaceSettings::IsTutorial());
    EXPECT_TRUE(TutorialMemory::IsGameInTutorial);
    EXPECT_EQ(TutorialMemory::TutorialName, "GameOpenedTutorial");
    EXPECT_EQ(loaded, (std::vector<std::string>{"MenuScene", "Tutorial"}));
    // Nothing marks the tutorial done until the first race books its rewards, so a game closed now starts it again.
    EXPECT_FALSE(Preferences::HasKey("IsFirstOpenGame"));
    EXPECT_FALSE(Preferences::HasKey("GameTutorialCompleted"));
}

TEST(FirstPart, KeepsAFlagThePlayerAlreadyHas)
{
    Preferences::SetString("FlagName", "tr");
    StartTheMenu();
    EXPECT_EQ(PlayerProfile::FlagName(), "tr");
    EXPECT_TRUE(RaceSettings::IsTutorial());
}
