/*
 * Tests how routines wait, stop and fail, with a component whose routines raise a counter between
 * waits. StartRoutine runs a routine at once up to its first wait, so a count of 1 is there before
 * any frame has passed. The tests then advance time and read from the counter how far each routine
 * came.
 */
#include "engine/scene/Component.h"
#include "support/Harness.h"

namespace {

class Runner : public Component {
    COMPONENT(Runner, Component)

public:
    Routine Count(Wait wait)
    {
        for (;;) {
            ++count;
            // Waits on a fresh copy each round, so the parameter stays as it was given for the
            // next one.
            co_await Wait(wait);
        }
    }
    Routine Pause() { co_await Seconds(0.5f); }
    Routine PauseThenStopItself()
    {
        co_await Pause();
        // The routine still runs on to its next co_await, so the first count below is made and the
        // second is not.
        StopAllRoutines();
        ++count;
        co_await NextFrame();
        ++count;
    }
    Routine Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("flat tyre");
    }

    int count = 0;
};
REFLECT(Runner)

Ref<Runner> NewRunner()
{
    return Object::Create("Runner")->AddComponent<Runner>();
}

TEST(Routine, OnlyRealWaitsGoOnAtTimeScaleZero)
{
    Time::SetScale(0);
    const auto scaled = NewRunner(), real = NewRunner(), framewise = NewRunner();
    scaled->StartRoutine(scaled->Count(Seconds(0.24f)));
    real->StartRoutine(real->Count(RealSeconds(0.24f)));
    framewise->StartRoutine(framewise->Count(NextFrame()));
    // 60 frames last one second. The real wait ends four times in it, at about 0.25, 0.5, 0.75 and
    // 1, which with the count at the start makes 5.
    RunFrames(60);
    EXPECT_EQ(scaled->count, 1);
    EXPECT_EQ(real->count, 5);
    EXPECT_EQ(framewise->count, 61);
}

TEST(Routine, HidingEndsRoutinesButNotDelayedCalls)
{
    const auto runner = NewRunner();
    bool called = false;
    const RoutineHandle handle = runner->StartRoutine(runner->Count(Seconds(0)));
    runner->CallAfter(0.1f, [&] { called = true; });
    runner->SetActive(false);
    runner->SetActive(true);
    RunSeconds(0.2f);
    EXPECT_EQ(runner->count, 1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(called);
}

TEST(Routine, StoppedFromInsideItFinishesItsStretch)
{
    const auto runner = NewRunner();
    runner->StartRoutine(runner->PauseThenStopItself());
    RunSeconds(0.4f);
    EXPECT_EQ(runner->count, 0);
    RunSeconds(1);
    EXPECT_EQ(runner->count, 1);
}

TEST(Routine, AnErrorEndsOnlyThatRoutine)
{
    const auto runner = NewRunner();
    LogCapture log;
    runner->StartRoutine(runner->Fail());
    runner->StartRoutine(runner->Count(NextFrame()));
    RunFrames(3);
    EXPECT_TRUE(log.Contains("flat tyre"));
    EXPECT_EQ(runner->count, 4);
}

} // namespace
