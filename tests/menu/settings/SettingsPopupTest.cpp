/*
 * Plays the settings panel of a race: each choice must reach the stored settings and the audio
 * mixer, and swipes stay closed until the onboarding is completed. The same swipe tap is made on
 * both sides of that change.
 */
#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Preferences.h"
#include "race_ui/RaceScreen.h"

using SettingsPanel = RaceScreen;

TEST_F(SettingsPanel, StoresEachChoiceAndOffersSwipesAfterTheOnboarding)
{
    SetUpStage(3);
    ZorvathsProfile::SetIsOnboardingCompleted(false);
    for (const char* control : {"SettingsButton", "MusicOff", "SoundOff", "ShakeOff", "SwipeOn"})
        Tap(control);
    EXPECT_FALSE(SettingsProfile::IsGameMusicOpen() || SettingsProfile::IsGameSoundOpen() ||
                 SettingsProfile::IsShake());
    EXPECT_EQ(AudioMixer::Volume("music"), AudioMixer::Silence);
    // GetInt gives 0 for a missing key as well, so this holds whether the refused tap stored 0 or
    // nothing.
    EXPECT_EQ(Preferences::GetInt("is_Swipe"), 0);
    EXPECT_TRUE(Shows("Opens after the first stages"));
    Press(Key::Escape);

    std::vector<bool> heard;
    // The listener is added after the refused tap, and the panel is opened twice while it listens.
    // Exactly one true means that neither opening announces the controls again.
    SettingsProfile::OnControlChanged.Add(ui, [&](bool swipes) { heard.push_back(swipes); });
    ZorvathsProfile::SetIsOnboardingCompleted(true);
    for (const char* control : {"SettingsButton", "SwipeOn", "CloseSettings", "SettingsButton"})
        Tap(control);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(Shows("Opens after the first stages"));
    EXPECT_EQ(Preferences::GetInt("is_Swipe"), 1);
    EXPECT_FALSE(SettingsProfile::IsShake()) << "opening the panel changes nothing";
}
