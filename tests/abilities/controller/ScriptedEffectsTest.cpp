/*
 * Drives the scripted tutorial effects and the launch window on a small arena. Each test adds
 * fighters, starts a routine on the player and lets SecondsWhile run the scene until a condition
 * ends, comparing the time with a tolerance of a few frames.
 */
#include "abilities/Arena.h"

TEST(ScriptedEffects, ShowABoosterWithoutHittingAnyoneAndLeaveNothingBehind)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    const Fighter rival = arena.Add(1, 8);
    // True comes first, so the false pass has running effects to take away.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        player->TutorialRage(shown);
        player->TutorialTurbo(shown, 1.5f);
        player->TutorialShield(shown);
        player->TutorialSleep(shown, rival.car);
        player->TutorialSabotage(rival.car->DriftAIControlComponent, shown);
        RunFrames(2);
        for (const Ref<Object>& effect : {player->rageAura, player->shieldParticle, player->sleepParticle,
                                          player->stunSabotageParticle, rival->stunParticleForSleep})
            EXPECT_EQ(effect->IsActiveInHierarchy(), shown) << effect->Name();
        EXPECT_EQ(player.car->GetExternalSpeedCross() > 1, shown);
        EXPECT_EQ(rival.car->SleepMultiplier < 1, shown);
    }
    player->StartRoutine(player->TutorialShockwave());
    EXPECT_NEAR(SecondsWhile([&] { return player->shockWaveParticle->IsActiveSelf(); }), 3, FewFrames);
    EXPECT_EQ(rival.Rage(), 0);
    EXPECT_EQ(rival.HealthLost(), 0);
}

TEST(ScriptedEffects, TheLaunchWindowClosesBeforeRageMayGrow)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    player->rageObserver->CanIncreaseRage = false;
    player->StartPerfectLaunchStartCoroutine();
    EXPECT_NEAR(SecondsWhile([&] { return player->PerfectLaunchActive; }), 3.75f, FewFrames);
    // This measurement starts where the first one stops: rage may grow about 4 seconds after the
    // launch, 3.75 plus 0.25.
    EXPECT_NEAR(SecondsWhile([&] { return !player->rageObserver->CanIncreaseRage; }), 0.25f, FewFrames);
}
