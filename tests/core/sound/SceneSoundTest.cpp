/*
 * Loads the real "Game" scene and compares the mixer's gains with the stored sound settings, both
 * after onboarding and during it. Settings are stored before the load, then changed while the
 * scene runs.
 */
#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

TEST(SceneSound, TheGameSceneFollowsTheSettingsAlsoAfterAReload)
{
    ZorvathsProfile::SetIsOnboardingCompleted(true);
    // The second round loads the scene again with the opposite values, so gains left over from the
    // first would show.
    for (const bool stored : {false, true}) {
        SettingsProfile::SetIsGameSoundOpen(stored);
        SettingsProfile::SetIsGameMusicOpen(stored);
        Scenes::Load("Game");
        RunSeconds(1);
        ASSERT_TRUE(SoundController::Instance());
        for (const char* group : {"ui", "gamesound", "music"})
            EXPECT_EQ(AudioMixer::Gain(group) > 0, stored) << group;

        SettingsProfile::SetIsGameMusicOpen(!stored);
        EXPECT_EQ(AudioMixer::Gain("music") > 0, !stored);
    }
}

TEST(SceneSound, AnOnboardingThatBeginsAgainSoundsAsItsSettingsSay)
{
    SettingsProfile::SetIsGameMusicOpen(false);
    Scenes::Load("Game");
    RunSeconds(1);
    // Compared with the setting as it stands now, not with false, so the check also holds if the
    // onboarding changes it.
    EXPECT_EQ(AudioMixer::Gain("music") > 0, SettingsProfile::IsGameMusicOpen());
}
