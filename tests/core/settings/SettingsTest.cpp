/*
 * Checks the stored form of the settings and the parts that follow them: frame rate, mixer gains
 * and texts. A setter writes to storage and lets listeners know, so a running SoundController
 * reacts at once, while one just being created reads what is already stored. For that reason the
 * tests store their settings before loading a scene or adding a component.
 */
#include "core/ProfileFixture.h"
#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"

using S = SettingsProfile;

TEST(Settings, StoredForms)
{
    // On an empty store the frame limit is off and the other four settings are on.
    EXPECT_TRUE(S::IsKMH() && S::IsGameMusicOpen() && S::IsGameSoundOpen() && S::IsShake() && !S::Is30Fps());
    S::SetIsKMH(false);
    S::SetIsSwipeControl(true);
    EXPECT_FALSE(S::IsKMH() || S::IsSwipeControl());
    // KMH is kept inverted: false is stored as 1. Reading the music, sound and frame rate settings
    // also writes their defaults, while reading the shake setting leaves no key.
    EXPECT_EQ(LocalValues(),
              (StoredValues{
                  {"is_KMH", 1}, {"is_Swipe", 1}, {"game_music_state", 1}, {"game_sound_state", 1}, {"is_30FPS", 0}}));

    // A 2 reads as off for both number settings. Text where a number belongs falls back to the
    // default, so the music stays on.
    Store({{"is_KMH", 2}, {"is_Shake", 2}, {"game_music_state", "loud"}});
    EXPECT_FALSE(S::IsKMH() || S::IsShake());
    EXPECT_TRUE(S::IsGameMusicOpen());
}

TEST(Settings, FrameRateChangesBeforeItsEvent)
{
    int rateHeard = 0;
    // Reads the rate from inside the handler; had the event fired before the change, another
    // number would be kept here.
    S::Is30FPSChanged.Add([&] { rateHeard = Time::TargetFrameRate(); });
    S::SetIs30Fps(true);
    EXPECT_EQ(rateHeard, 30);
}

TEST(SoundController, FirstOneFollowsTheSettings)
{
    WriteResource("Fixtures/Sound.xml", R"(<Object><SoundController ambientObject="#music" buttonAudioSource="#click"/>
        <Object id="music"/><AudioSource id="click"/></Object>)");
    // The scene holds the controller twice. One frame later a single root is left, so the extra
    // one has removed its whole object.
    WriteResource("Scenes/Loud.xml", R"(<Scene><Object use="Fixtures/Sound"/><Object use="Fixtures/Sound"/></Scene>)");
    S::SetIsGameSoundOpen(false);
    Scenes::LoadNow("Loud");
    RunFrames(1);
    EXPECT_EQ(Scenes::Roots().size(), 1u);
    EXPECT_EQ(AudioMixer::Gain("ui") + AudioMixer::Gain("gamesound"), 0);

    S::SetIsGameSoundOpen(true);
    S::SetIsGameMusicOpen(false);
    // An open sound group plays at half gain, not at full.
    EXPECT_NEAR(AudioMixer::Gain("gamesound"), 0.5, 1e-3);
    EXPECT_EQ(AudioMixer::Gain("music"), 0);
    // Closing the music also switches the ambient object off, not just its gain.
    EXPECT_FALSE(SoundController::Instance()->ambientObject->IsActiveSelf());
}

TEST(Localization, KeepsTheStoredLanguageAndAnswersOnlyKnownKeys)
{
    WriteResource("Texts/English/Fixture.json", R"({"Go":"Go"})");
    WriteResource("Texts/Elvish/Fixture.json", R"({"Go":"Noro"})");
    // Both values are stored before the component is created, so it finds them when it starts.
    PlayerProfile::SetIsFirstOpenGame(false);
    PlayerProfile::SetLanguage("Elvish");
    Object::Create("Texts")->AddComponent<LocalizationController>();

    std::string label;
    // The unknown key comes second on purpose: if its callback ran at all, it would overwrite
    // "Noro".
    for (const char* key : {"Go", "Missing"})
        LocalizationController::GetTranslateText("Fixture", key, [&](const std::string& text) { label = text; });
    EXPECT_EQ(label, "Noro");
}
