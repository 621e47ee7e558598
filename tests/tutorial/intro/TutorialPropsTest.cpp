/*
 * Checks the props of the intro tutorial one at a time: speeches, greeting, mine, rocket, voice
 * lines and tip bubble. A test shows or instantiates a small scene, acts as the player or the
 * tutorial would, runs frames or seconds, and then reads the prop's own fields. Many waits are set
 * just short of or just past a delay, so changing a duration in a scene means changing the waits
 * after it.
 */
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Tips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "tutorial/SpechLabel.h"
#include "tutorial/intro/DialogueSequencer.h"
#include "tutorial/intro/GameTips.h"
#include "tutorial/intro/NewTutorialSpeech.h"
#include "tutorial/intro/TutorialMine.h"
#include "tutorial/intro/TutorialRocket.h"
#include "tutorial/intro/TutorialVoiceOver.h"

namespace {

/// Two speeches of three seconds, whose end events show a marker half a second after each ends.
constexpr const char* Speeches = R"xml(
  <Object name="Sequencer"><DialogueSequencer>
    <DialogueSequences>
      <Item Dialogue="#first" Duration="3" onFinishedEvent.Delay="0.5" onFinishedEvent.Event="#ended.Object.SetActive(true)"/>
      <Item Dialogue="#second" Duration="3"/>
    </DialogueSequences>
  </DialogueSequencer></Object>
  <Object id="first" name="First" use="Tutorial/SpeechBox" text="One"/>
  <Object id="second" name="Second" use="Tutorial/SpeechBox" text="Two"/>
  <Object id="ended" name="Ended" active="false"/>)xml";

class TutorialProps : public UiFixture {
protected:
    // The frame between down and up lets the game see the finger on the screen before it is
    // lifted, so a tap costs two frames of the time a test counts.
    static void TapScreen()
    {
        InputFeed::FingerDown({10, 10});
        RunFrames(1);
        InputFeed::FingerUp();
        RunFrames(1);
    }
};

} // namespace

TEST_F(TutorialProps, ASpeechEndsByItsTimeOrByATapAfterItsFirstSecondAndItsEventFollowsLater)
{
    Show(Speeches);
    const auto sequencer = The<DialogueSequencer>("Sequencer");
    sequencer->StartDialogueSequence();
    RunSeconds(0.5f);
    TapScreen();
    EXPECT_EQ(sequencer->CurrentIndex, 0) << "too soon for a tap";
    // Half a second, the first tap's two frames and these 0.6 seconds make a little over 1.1
    // seconds: past the first second, yet far from the speech's own end at three.
    RunSeconds(0.6f);
    TapScreen();
    EXPECT_EQ(sequencer->CurrentIndex, 1);
    EXPECT_TRUE(Named("Second")->IsActiveSelf());
    EXPECT_FALSE(Named("Ended")->IsActiveSelf()) << "the end event waits for its delay";
    RunSeconds(0.6f);
    EXPECT_TRUE(Named("Ended")->IsActiveSelf());

    RunSeconds(3);
    EXPECT_TRUE(sequencer->IsFinished()) << "the last speech ends with its time";
}

TEST_F(TutorialProps, ASequenceFromALaterSpeechNeverShowsTheOnesBefore)
{
    Show(Speeches);
    const auto sequencer = The<DialogueSequencer>("Sequencer");
    // Set before the start, which takes the sequence up from this index. The marker belongs to the
    // first speech's end, so it must stay hidden too.
    sequencer->StartIndex = 1;
    sequencer->StartDialogueSequence();
    RunSeconds(4);
    EXPECT_FALSE(Named("First")->IsActiveSelf());
    EXPECT_TRUE(sequencer->IsFinished());
    EXPECT_FALSE(Named("Ended")->IsActiveSelf());
}

TEST_F(TutorialProps, TheGreetingAddsTheNameInColourMaskedWhereItHoldsAListedWord)
{
    Show(R"(<Object name="Box" use="Tutorial/SpeechBox" text="Hello," active="true"/>)");
    const auto box = The<NewTutorialSpeech>("Box");
    box->SetPlayerName(true, "crap");
    RunSeconds(0.1f);
    EXPECT_EQ(box->speech->Text(), "Hello,") << "the name comes a moment later";
    // The greeting changes somewhere between 0.1 and 0.3 seconds after the call. Each of the four
    // letters becomes an asterisk, and the flag is down once the name is in.
    RunSeconds(0.2f);
    EXPECT_EQ(box->speech->Text(), "Hello,  <color=#20E5E5>****</color>");
    EXPECT_FALSE(box->hasPlayerName);
}

TEST_F(TutorialProps, ABlastGoesOffJustInsideItsRangeAndOnlyTheFirstRocketHasAVoiceLine)
{
    Show(R"(<Object name="Voice"><TutorialVoiceOver VoiceOverSource="self" VoiceClips="Sounds/Tutorial/Voice0"/>
              <AudioSource/></Object>)");
    // In the world, at its origin.
    const Ref<Object> car = Object::Create("Car");
    const auto voice = The<TutorialVoiceOver>("Voice");
    struct Case {
        float distance;
        bool goesOff;
    };
    // The limit of 8 is exclusive: at 7.99 the mine destroys itself, which empties the reference,
    // and at 8 it stays and has to be removed by hand.
    for (const Case test : {Case{7.99f, true}, Case{8, false}}) {
        SCOPED_TRACE(test.distance);
        const Ref<TutorialMine> mine = Instantiate<TutorialMine>("Tutorial/Mine", {Vec3{0, 0, test.distance}, {}});
        mine->Target = car;
        RunFrames(2);
        EXPECT_EQ(bool(mine), !test.goesOff);
        if (mine)
            Destroy(mine->GetObject());
    }
    EXPECT_EQ(voice->_CurrentIndex, TutorialVoiceOver::MineClip);

    for (const bool first : {false, true}) {
        SCOPED_TRACE(first);
        // The mine has left its clip's index in the voice, so both fields are reset before each
        // rocket; otherwise the index could not tell what this rocket asked for.
        voice->_IsPlaying = false;
        voice->_CurrentIndex = 0;
        const Ref<TutorialRocket> rocket = Instantiate<TutorialRocket>("Tutorial/Rocket", {Vec3{0, 0, -1}, {}});
        rocket->Target = car;
        rocket->IsFirstRocket = first;
        std::vector<Ref<Object>> hit;
        rocket->RocketHit.Add([&hit](Ref<Object> target) { hit.push_back(target); });
        RunFrames(1);
        EXPECT_FALSE(rocket);
        EXPECT_EQ(hit, std::vector<Ref<Object>>{car});
        EXPECT_EQ(voice->_CurrentIndex, first ? TutorialVoiceOver::RocketHitClip : 0);
    }
}

TEST_F(TutorialProps, OfTwoVoiceLinesAskedInARowOnlyTheSecondPlays)
{
    Show(R"(<Object name="Voice">
              <TutorialVoiceOver VoiceOverSource="self" VoiceClips="Sounds/Tutorial/Voice0 Sounds/Tutorial/Voice1"/>
              <AudioSource/></Object>)");
    const auto voice = The<TutorialVoiceOver>("Voice");
    // The first request would be due at 0.5 seconds and the second at 0.2. At 0.3 the second's
    // clip is set, and at 0.8 it still is, so a new request drops the one waiting.
    voice->PlayVoiceClip(0, 0.5f);
    voice->PlayVoiceClip(1, 0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(voice->VoiceOverSource->Clip(), voice->VoiceClips[1]);
    RunSeconds(0.5f);
    EXPECT_EQ(voice->VoiceOverSource->Clip(), voice->VoiceClips[1]);
}

TEST_F(TutorialProps, ATipShowsOneOfTheTipsBesideTheGuide)
{
    Show(R"(<Object name="Tip" use="Tutorial/GameTip"/>)");
    RunSeconds(0.3f);
    const Ref<SpechLabel> bubble = The<GameTips>("Tip")->shown;
    ASSERT_TRUE(bubble);
    // Any entry will do, as the test does not fix which tip is picked.
    const auto& tips = GameData::GetGameTips()->texts;
    EXPECT_TRUE(std::ranges::find(tips, bubble->spech->Text()) != tips.end()) << bubble->spech->Text();
    EXPECT_EQ(bubble->charImage->GetSprite(), GameData::GetRuzoveBossData()->headSprite);
    EXPECT_TRUE(bubble->isGameTipText);
    EXPECT_FALSE(bubble->textAnimationCompleted) << "a tip is no line for a speech popup";
}
