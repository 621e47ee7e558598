/*
 * Listens to the music and fill sounds through their audio sources, running enough time for clips
 * to end and fades to finish. Both tests look at what happens when one sound gives way to another.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"
#include "vehicles/sound/FillSoundController.h"
#include "vehicles/sound/MusicAmbientController.h"

#include <set>

TEST(Music, ARacePlaysEverySongInTurnUntilItIsStopped)
{
    const auto player = Instantiate<MusicAmbientController>("Game/Music");
    AudioSource& song = *player->MusicSource;
    RunFrames(1);
    EXPECT_EQ(song.Clip()->AssetName(), "Menu");
    EXPECT_FALSE(player->AmbientSource->IsPlaying());

    player->StartMusicPlayer();
    std::set<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        heard.insert(song.Clip()->AssetName());
        // The extra tenth carries playback past the end of the clip and into the next. Three
        // different names from three turns mean that no song was repeated.
        RunSeconds(song.Clip()->Length() + 0.1f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Race1", "Race2", "Race3"}));

    player->StopMusicPlayer();
    RunFrames(2);
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_TRUE(player->AmbientSource->IsPlaying());
}

TEST(Music, AFillSoundIsNotCutOffByTheFadeOfTheLast)
{
    // The clip loops, so silence can only come from a stop and not from its end.
    WriteResource("Fixtures/Fill.xml", R"(<Object><AudioSource clip="Sounds/Ui/Fill" loop="true"/>
        <FillSoundController fillSoundSource="self" confettiSoundSource="self" raceChestSource="self"
                             progressionSource="self"/></Object>)");
    const auto sounds = Instantiate<FillSoundController>("Fixtures/Fill");
    sounds->PlayFillSound(1);
    sounds->StopFillSound();
    RunFrames(2);
    // Played again two frames into the fade, which must be dropped: if it ran on, it would lower
    // or stop the new sound within the half second below.
    sounds->PlayFillSound(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(sounds->fillSoundSource->IsPlaying());
    EXPECT_EQ(sounds->fillSoundSource->Volume(), 1);
    sounds->StopFillSound();
    RunSeconds(0.2f);
    EXPECT_FALSE(sounds->fillSoundSource->IsPlaying());
}
