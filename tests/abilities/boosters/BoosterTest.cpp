/*
 * Runs boosters on a simulated road and follows them from the shot to the effect on a victim, the
 * user's reward, the cooldown and the cleanup. A table of six attacks drives the parameterised
 * tests, in which user and victim start at the same speed. The other tests build their own arena
 * and look at targeting, timing, blocking states and single boosters. Hits are read from their
 * traces: 50 rage for the victim, one combo point for the user and, for some boosters, lost
 * health. Durations are compared within FewFrames, because time advances in frames.
 */
#include "abilities/Arena.h"
#include "abilities/BoosterAndPerkController.h"
#include "abilities/boosters/AbilityCircleDrawer.h"
#include "abilities/boosters/Missile.h"
#include "abilities/boosters/MissileAbilityHelper.h"
#include "abilities/boosters/Sabotage.h"
#include "abilities/boosters/ShockWaveAbility.h"
#include "abilities/boosters/Shockmine.h"
#include "abilities/boosters/ShockmineHelper.h"
#include "abilities/boosters/SleepAbility.h"
#include "abilities/boosters/SlickAbility.h"
#include "abilities/boosters/SlickAbilityHelper.h"
#include "data/GameData.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/health/CarHealthHud.h"

namespace Id = BoosterId;

namespace {

/// Where a victim and a traffic car must be for a user in lane 0 at z = 0 to reach them, all at 150 km/h.
struct Attack {
    const char* id;
    int victimLane;
    float victimZ;
    // When true, the victim must lose exactly the booster's healtDamage; otherwise it must lose
    // nothing.
    bool hurts;
    /// Empty for a booster that spares traffic.
    std::optional<Vec2> trafficLaneAndZ;
};

// In the Wave row the victim is in lane 1, 3 behind the user, and the traffic car in lane -1, 6
// ahead. Mine and Slick stay on the road, so their victims start 30 behind and drive into them.
const Attack attacks[] = {
    {Id::Sleep, 1, 10, false, {}},  {Id::Wave, 1, -3, true, Vec2{-1, 6}}, {Id::Mine, 0, -30, true, Vec2{1, 0}},
    {Id::Slick, 0, -30, false, {}}, {Id::Sabotage, 1, 30, true, {}},      {Id::Missile, 1, 40, true, {}},
};

constexpr float Speed = 150;

// Declaration order matters: the arena must exist before cars are added, and the user comes first
// and so is the player's car. The victim is therefore an opponent.
class BoosterHits : public testing::TestWithParam<Attack> {
protected:
    Arena arena;
    Fighter user = arena.Add(0, 0, Speed);
    Fighter victim = arena.Add(GetParam().victimLane, GetParam().victimZ, Speed);
};

// Applies a hit directly, with no aiming, flight or distance involved. Only the six kinds in the
// attacks table belong here: whatever fails the first five casts is handed on as a Missile.
void Expose(const Fighter& victim, const Ref<Booster>& booster)
{
    if (const auto sleep = booster.As<SleepAbility>())
        victim->ExposeSleep(sleep);
    else if (const auto wave = booster.As<ShockWaveAbility>())
        victim->ExposeShockWave(wave);
    else if (const auto mine = booster.As<Shockmine>())
        victim->ExposeShockMine(mine, {});
    else if (const auto slick = booster.As<SlickAbility>())
        victim->ExposeSlickAbility(slick);
    else if (const auto sabotage = booster.As<Sabotage>())
        victim->ExposeSabotage(sabotage);
    else
        victim->ExposeMissileBooster(booster.As<Missile>(), {});
}

// Reads the stiffness now set on the rear right wheel's collider, which is where a skid and its
// end show up.
float RearGrip(const Fighter& fighter)
{
    return fighter.car->GetRearRightWheel().WheelCollider->sidewaysFriction.stiffness;
}

// Needs a car with a health display, which Arena::Add creates for opponents only.
bool IsMarked(const Fighter& fighter)
{
    return fighter.car->CarHealthHud->TargetIndicator->IsActiveSelf();
}

} // namespace

TEST_P(BoosterHits, ReachTheVictimOnceAndSpareTheUser)
{
    const std::optional<Vec2> place = GetParam().trafficLaneAndZ;
    // A booster that spares traffic still gets a traffic car, in lane -1 and 6 ahead, the very
    // place where a wave would destroy it. Its survival is then a real check.
    const Ref<DummyCar> traffic = arena.AddTraffic(place ? int(place->x) : -1, place ? place->y : 6);
    const Ref<Booster> booster = user.Fire(GetParam().id);
    ASSERT_TRUE(RunUntil([&] { return victim.Rage() > 0; }, 3));
    // The extra time gives a repeated hit the chance to show: it would raise the rage or the combo
    // beyond the values expected below.
    RunSeconds(0.2f);

    EXPECT_EQ(victim.Rage(), 50);
    EXPECT_EQ(victim.HealthLost(), GetParam().hurts ? booster->healtDamage : 0);
    EXPECT_EQ(user.Combo(), 1);
    // Being caught by its own booster would have given the user rage.
    EXPECT_EQ(user.Rage(), 0);
    EXPECT_EQ(traffic->IsKilled(), place.has_value());
    if (place) {
        // A traffic car that is hit must be thrown into the air, not just marked as killed.
        EXPECT_GT(traffic->Position().y, 0.5f);
    }
}

TEST_P(BoosterHits, LeaveTheVictimRacingButBehind)
{
    // The twin starts 400 ahead of the victim at the same speed and is not attacked. Its position
    // minus 400 tells where the victim would be without the hit.
    const Fighter twin = arena.Add(-2, GetParam().victimZ + 400, Speed);
    user.Fire(GetParam().id);
    ASSERT_TRUE(RunUntil([&] { return victim.Rage() > 0; }, 3));
    // With the user off the road, it cannot get in the victim's way during the frames that follow.
    user.car->SetActive(false);
    float highest = 0;
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames(1);
        highest = std::max(highest, victim.car->Position().y);
    }
    // With the twin at 1000 and the victim at 585, the loss is 1000 - 400 - 585 = 15, which
    // passes.
    EXPECT_GT(twin.car->Position().z - 400 - victim.car->Position().z, 10);
    EXPECT_LT(highest, 6);
    // An up vector with y above 0.9 means a tilt of less than about 26 degrees, so the car is back
    // on its wheels.
    EXPECT_GT(victim.car->GetObject()->Up().y, 0.9f);
    EXPECT_GT(victim.car->SpeedInKPH(), 100);
}

TEST_P(BoosterHits, PassOverAShieldRaisedAfterTheAim)
{
    const Ref<Booster> booster = user.Give(GetParam().id);
    // The answer is ignored. The call comes before the shield so that a target is chosen while the
    // victim can still be hit.
    booster->ShouldAiUseAbility();
    victim.Fire(Id::Shield);
    // Fighter::Fire would aim again, now with the shield up, so the controller is called directly.
    user->ImplementAbility(booster);
    // The shot is spent although it has no effect.
    EXPECT_FALSE(booster->Usable);
    RunSeconds(3);
    EXPECT_EQ(victim.Rage(), 0);
    EXPECT_EQ(victim.HealthLost(), 0);
    EXPECT_EQ(user.Combo(), 0);
}

TEST_P(BoosterHits, OutliveTheirUserHarmlessly)
{
    user.Fire(GetParam().id);
    // A few frames let the effect get going, so that the user disappears in the middle of it.
    RunFrames(4);
    Destroy(user.car->GetObject());
    RunSeconds(5);
    EXPECT_FALSE(Scenes::Find<ShockmineHelper>() || Scenes::Find<MissileAbilityHelper>() ||
                 Scenes::Find<SlickAbilityHelper>());
    EXPECT_FALSE(victim->isExposeSleep);
    // A multiplier of 1 means no added drag, so a victim must not stay slowed after the user has
    // gone.
    EXPECT_EQ(victim.car->DriftAIControlComponent->secondDragMultiplier, 1);
}

// Names each run after its booster id, such as sleep_1. GoogleTest allows only letters, digits and
// underscores in these names, so new ids in the table must keep to them.
INSTANTIATE_TEST_SUITE_P(Each, BoosterHits, testing::ValuesIn(attacks),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(Boosters, EachIsUsedOnceAndRenewsFromTheMomentOfFiring)
{
    for (const char* id :
         {Id::Turbo, Id::Shield, Id::Sleep, Id::Slick, Id::Wave, Id::Mine, Id::Sabotage, Id::Missile, Id::Beam}) {
        SCOPED_TRACE(id);
        // Clears what the previous booster left behind before a new arena is built.
        Scenes::UnloadAll();
        Arena arena;
        const Ref<Booster> booster = arena.Add(0, 0).Give(id);
        // An opponent ahead is needed because the aimed boosters refuse to fire without a target.
        arena.Add(1, 60);
        // The handlers append to one string, so the comparison at the end checks the order of the
        // events and that each came exactly once.
        std::string heard;
        booster->OnAbilityNonUsable.Add([&] { heard += "spent "; });
        booster->OnBoosterStartUsed.Add([&] { heard += "start "; });
        booster->OnBoosterStopUsed.Add([&] { heard += "stop "; });
        booster->OnAbilityUsable.Add([&] { heard += "ready"; });
        Fighter::Fire(booster);
        // Timing starts right after the shot. With a cooldown of 10 and an effect of 3 seconds,
        // the booster must be ready after 10 seconds, not 13.
        EXPECT_NEAR(SecondsWhile([&] { return !booster->Usable; }), booster->coolDownTime, FewFrames);
        EXPECT_EQ(heard, "spent start stop ready");
    }
}

TEST(Boosters, FirstCooldownsGoBySlotOrAllAtOnce)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    {
        // An unknown id must leave a log message and add nothing; the count of 3 further down
        // confirms the latter.
        const LogCapture log;
        player->SetAbility(PlayerBoosterData("unknown"));
        EXPECT_TRUE(log.Contains("unknown"));
    }
    for (const char* id : {Id::Turbo, Id::Shield, Id::Mine})
        BoosterAndPerkController::Instance()->AddPlayerBooster(GameData::FindBooster(id), player.car);
    ASSERT_EQ(player->CarAbilities.size(), 3u);
    player->InitAbilityUsage();
    // The waits follow one another, so 5 seconds each means that the slots become ready 5, 10 and
    // 15 seconds after InitAbilityUsage.
    for (const Ref<Booster>& booster : player->CarAbilities)
        EXPECT_NEAR(SecondsWhile([&] { return !booster->Usable; }), 5, FewFrames);

    const Ref<Booster> last = player->CarAbilities.back();
    last->Usable = false;
    // Here the third slot is ready after 5 seconds instead of 15, because this cooldown does not
    // go by slot.
    player->StartInitialCoolDown();
    EXPECT_NEAR(SecondsWhile([&] { return !last->Usable; }), 5, FewFrames);
}

TEST(Boosters, TheGateDiffersByKind)
{
    struct Case {
        const char* state;
        std::function<void(const Fighter&)> enter;
        /// Sleep, wave, mine, oil, sabotage, missile.
        std::string hitBy;
    };
    // Each digit belongs to the booster at the same place in the attacks table. So 001000 says
    // that only the mine reaches a ghost, and 111011 that a skidding car is immune only to oil.
    const Case cases[] = {
        {"plain", [](const Fighter&) {}, "111111"},
        {"beam", [](const Fighter& car) { car->inBeam = true; }, "000000"},
        {"rage", [](const Fighter& car) { car->inRageNotExpose = true; }, "000000"},
        {"shield", [](const Fighter& car) { car->shieldOpen = true; }, "000000"},
        {"ghost", [](const Fighter& car) { car.car->CarTransparentMaker->SetTransculent(true); }, "001000"},
        {"non-exposable", [](const Fighter& car) { car->ExposableAndUsage(); }, "000010"},
        {"skidding", [](const Fighter& car) { car->sliceActive = true; }, "111011"},
    };
    Arena arena;
    const Fighter user = arena.Add(0, 0);
    std::vector<Ref<Booster>> boosters;
    for (const Attack& attack : attacks)
        boosters.push_back(user.Give(attack.id));
    for (const Case& test : cases) {
        const Fighter victim = arena.Add(1, 50);
        // Up to six hits land in a row; with no health to lose, the victim cannot be destroyed
        // before the last one.
        victim.car->_carHealth = nullptr;
        test.enter(victim);
        std::string hitBy;
        for (const Ref<Booster>& booster : boosters) {
            const int before = user.Combo();
            Expose(victim, booster);
            // The rise in the user's combo is the digit: 0 for a blocked hit, 1 for one that
            // counted. A hit counted twice would show up as 2.
            hitBy += std::to_string(user.Combo() - before);
        }
        EXPECT_EQ(hitBy, test.hitBy) << test.state;
    }
}

TEST(Boosters, TimedEffectsEndOnTime)
{
    Arena arena;
    const Fighter user = arena.Add(0, 0);
    const Fighter victim = arena.Add(1, 12);
    // Measures from now on, so the effect must already be active when this is called; otherwise
    // the result is close to 0 and the check fails.
    const auto expectLasts = [](const char* what, float seconds, const std::function<bool()>& holds) {
        EXPECT_NEAR(SecondsWhile(holds), seconds, FewFrames) << what;
    };

    Ref<Booster> used = user.Fire(Id::Turbo);
    expectLasts("turbo", used->durationAtPlayer,
                [&] { return user->turboActive && user.car->GetExternalSpeedCross() == used->abilityEffectPower; });
    used = user.Fire(Id::Shield);
    expectLasts("shield", used->durationAtPlayer,
                [&] { return user->shieldOpen && user->shieldParticle->IsActiveSelf(); });
    used = user.Fire(Id::Sleep);
    // The multiplier is the inverse of the power: a power of 2 gives 0.5. Sleep lasts for
    // durationAtPlayer although it acts on the victim, while sabotage and the skid use
    // durationAtOpponent.
    expectLasts("sleep", used->durationAtPlayer,
                [&] { return victim.car->SleepMultiplier == 1 / used->abilityEffectPower; });
    used = user.Fire(Id::Sabotage);
    expectLasts("sabotage", used->durationAtOpponent,
                [&] { return victim.car->DriftAIControlComponent->secondDragMultiplier == used->abilityEffectPower; });
    used = user.Fire(Id::Slick);
    expectLasts("patch", used->durationAtPlayer, [&] { return bool(Scenes::Find<SlickAbilityHelper>()); });
    EXPECT_FALSE(user->sliceActive);
    // The victim stands ahead of the user and does not drive over the patch, so the skid is
    // started by hand.
    victim->ExposeSlickAbility(used.As<SlickAbility>());
    expectLasts("skid", used->durationAtOpponent, [&] { return RearGrip(victim) == 0.5f; });
    // The skid must give back the usual grip of an opponent's car, not just end.
    EXPECT_EQ(RearGrip(victim), CarController::NPCCarHandlingStiffness);
    used = user.Fire(Id::Beam);
    expectLasts("beam", used->durationAtPlayer,
                [&] { return user->inBeam && user.car->CarTransparentMaker->IsTransparent(); });
    user.Fire(Id::Wave);
    // After the wave, rotation about the Y axis alone stays frozen for one second.
    expectLasts("steadying", 1, [&] { return victim.car->RB()->GetConstraints() == Constraints::FreezeRotationY; });
}

TEST(Boosters, ShieldShakesOffEveryEffectButKeepsTheTurbo)
{
    Arena arena;
    const Fighter player = arena.Add(0, 15);
    const Fighter rival = arena.Add(1, 0);
    rival.Fire(Id::Sleep);
    rival.Fire(Id::Sabotage);
    // Oil has to be driven over, and these cars stand still, so the effect is applied directly.
    player->ExposeSlickAbility(rival.Give(Id::Slick).As<SlickAbility>());
    // All three effects must have landed first, or the checks after the shield would pass without
    // proving anything.
    ASSERT_EQ(rival.Combo(), 3);
    // The turbo starts before the shield, so that the shield has the chance to end it wrongly.
    player.Fire(Id::Turbo);
    player.Fire(Id::Shield);
    EXPECT_EQ(player.car->SleepMultiplier, 1);
    EXPECT_EQ(player.car->DriftAIControlComponent->secondDragMultiplier, 1);
    // The player's grip returns to 6, whereas an opponent's returns to NPCCarHandlingStiffness.
    EXPECT_EQ(RearGrip(player), 6);
    EXPECT_TRUE(player->turboActive);
}

TEST(Boosters, AimedOnesChooseTheNearestCarThatCanBeHit)
{
    struct Case {
        int lane;
        float z;
        bool missile;
        bool sabotage;
    };
    // In the user's own lane the missile finds a car at 8, 10 and 100 ahead, but not at 7.5 or
    // 150. Sabotage takes the one at 10.5, two lanes aside, which the missile leaves out. Neither
    // takes a car behind.
    const Case cases[] = {{0, 7.5f, false, false}, {0, 8, true, false},   {0, 10, true, false},
                          {2, 10.5f, false, true}, {0, 100, true, false}, {0, 150, false, false},
                          {0, -20, false, false}};
    Arena arena;
    const Fighter user = arena.Add(0, 0);
    for (const Case& test : cases) {
        const Fighter other = arena.Add(test.lane, test.z);
        EXPECT_EQ(bool(user->GetMissileCar()), test.missile) << test.z;
        EXPECT_EQ(bool(user->ImplemeSantableSabotage()), test.sabotage) << test.z;
        // The car has to go at once, or the next case would find two candidates.
        DestroyNow(other.car->GetObject());
    }
    // The far car is added first and shares the user's lane, so neither the order of adding nor
    // the lane can explain why the near one is chosen.
    const Fighter far = arena.Add(0, 40);
    const Fighter near = arena.Add(1, 20);
    EXPECT_EQ(user->GetMissileCar(), near.car);
    near.Fire(Id::Shield);
    // The shield takes the near car out of the choice, and the next one takes its place.
    EXPECT_EQ(user->ImplemeSantableSabotage(), far.car);
}

TEST(Boosters, AimedOnesMarkTheirTargetAndRefuseToFireWithout)
{
    for (const char* id : {Id::Missile, Id::Sabotage}) {
        SCOPED_TRACE(id);
        Scenes::UnloadAll();
        Arena arena;
        const Ref<AimedBooster> booster = arena.Add(0, 0).Give(id).As<AimedBooster>();
        const Fighter far = arena.Add(0, 60);
        const Fighter near = arena.Add(1, 30);
        std::string refusal;
        booster->DontNeedUseMesssage.Add([&](const std::string& text) { refusal = text; });

        // Starts the marking without firing, as holding the button would.
        booster->CheckExposedCar();
        EXPECT_TRUE(IsMarked(near));
        near.Fire(Id::Shield);
        // The mark is not fixed at the first choice: within this time it must leave the shielded
        // car for the far one.
        RunSeconds(0.6f);
        EXPECT_TRUE(IsMarked(far) && !IsMarked(near));
        // The only car left is shielded, so there is no target. The refusal must give its reason
        // and leave the booster unspent.
        DestroyNow(far.car->GetObject());
        booster->ImplementAbility();
        EXPECT_EQ(refusal, "No Opponent In Range!");
        EXPECT_TRUE(booster->Usable);

        // Once the shield has run out, the same car is a valid target again, and the mark stays on
        // it after the shot.
        ASSERT_TRUE(RunUntil([&] { return !near->shieldOpen; }));
        booster->CheckExposedCar();
        booster->ImplementAbility();
        EXPECT_TRUE(IsMarked(near));
        // A press cancelled during the cooldown must not stop it.
        booster->CancelTargetIndicator();
        EXPECT_TRUE(RunUntil([&] { return booster->Usable; }));
        // The mark must be gone by the time the booster is ready again.
        EXPECT_FALSE(IsMarked(near));
    }
}

TEST(Boosters, RangeCircleShowsTheReach)
{
    Arena arena;
    const Fighter user = arena.Add(0, 0, Speed);
    // A value of 0.5 adds half the reach again: a distance of 10 becomes 15, hence the factor 1.5
    // below.
    user.AddPerk(R"(MoreRadiusPerk idOfBoosters="sleep_1" moreRadiusePercentage="0.5")");
    const Ref<Booster> sleep = user.Give(Id::Sleep);
    user->ShowAbility(sleep);
    // The car drives on during this second, so the circle matches only if it has followed the car.
    RunSeconds(1);
    const Object& circle = *user->sleepAbilityCircleDrawer->GetObject();
    // The line's points are local to the circle's object and must be turned into world positions
    // before they are compared with the car's.
    const Vec3 edge = circle.TransformPoint(circle.GetComponent<LineRenderer>()->positions.at(45));
    EXPECT_NEAR(glm::distance(edge, user.car->Position()), sleep->abilityEffectDistance * 1.5f, 0.05f);
    EXPECT_NEAR(edge.y, 0, 0.3f);
    sleep->BreakShowAbility();
    EXPECT_FALSE(circle.IsActiveSelf());
}

TEST(Boosters, MineArmsForItsOwnCarAfterThreeSecondsAndGoesWithTheStage)
{
    Arena arena;
    const Fighter user = arena.Add(0, 0);
    const Ref<Booster> booster = user.Fire(Id::Mine);
    // Waits just past the 3 seconds during which the mine ignores the car that laid it.
    RunSeconds(3.2f);
    EXPECT_EQ(user.Rage(), 0);
    // Puts the car 10 behind its starting point and sends it forward over the mine, which is now
    // armed for it.
    user.car->ResetPhysicsAndTransform({0, 0, -10}, {}, 30);
    EXPECT_TRUE(RunUntil([&] { return user.Rage() == 50; }, 1));

    // The exploded mine takes about two seconds to vanish. Without this wait, the search below
    // could find the old one instead of the new.
    RunSeconds(2.1f);
    Fighter::Fire(booster);
    user.Fire(Id::Slick);
    RunFrames(3);
    ASSERT_TRUE(Scenes::Find<ShockmineHelper>() && Scenes::Find<SlickAbilityHelper>());
    // The end of the stage must remove both objects from the road long before they would go by
    // themselves.
    StageController::OnStageCompleted.SafeInvoke();
    RunFrames(1);
    EXPECT_FALSE(Scenes::Find<ShockmineHelper>() || Scenes::Find<SlickAbilityHelper>());
    // The user's own state has to clear too, although its patch was removed early.
    EXPECT_TRUE(RunUntil([&] { return !user->isUsingSlick; }));
}

TEST(Boosters, TrafficSetsOffAMineAtOnce)
{
    Arena arena;
    const Fighter user = arena.Add(0, 0, Speed);
    user.Fire(Id::Mine);
    // Half a second is well within the 3 seconds for which the mine spares its own car, so this
    // shows that traffic does not have to wait.
    RunSeconds(0.5f);
    const Ref<ShockmineHelper> mine = Scenes::Find<ShockmineHelper>();
    ASSERT_TRUE(mine);
    arena.AddTraffic(0, mine->Position().z);
    // A mine that has gone off is gone two seconds later; one that has not stays for the stage.
    EXPECT_TRUE(RunUntil([&] { return !mine; }, 2.5f));
}

TEST(Boosters, OilCatchesOnlyTheFirstCar)
{
    Arena arena;
    const Fighter user = arena.Add(0, 0, Speed);
    const Fighter first = arena.Add(0, -20, Speed);
    const Fighter second = arena.Add(0, -60, Speed);
    user.Fire(Id::Slick);
    // At 150 km/h, about 41.7 m/s, a car covers some 83 metres in 2 seconds. The second car, 60
    // behind, therefore passes the user's starting point within this time.
    RunSeconds(2);
    EXPECT_TRUE(first->sliceActive);
    EXPECT_FALSE(second->sliceActive);
}

TEST(Boosters, OnlyThePlayersRocketFollowsALateDodge)
{
    for (const bool byPlayer : {true, false}) {
        Scenes::UnloadAll();
        Arena arena;
        // The player is added first in both rounds, because the first car becomes the player's;
        // only the positions of shooter and target are swapped.
        const Fighter player = arena.Add(0, byPlayer ? 0 : 70);
        const Fighter rival = arena.Add(0, byPlayer ? 70 : 0);
        const Fighter& target = byPlayer ? rival : player;
        (byPlayer ? player : rival).Fire(Id::Missile);
        const Ref<MissileAbilityHelper> rocket = Scenes::Find<MissileAbilityHelper>();
        // The target stands at 70, so it changes lanes when the rocket has less than 15 to go.
        ASSERT_TRUE(RunUntil([&] { return rocket->Position().z > 55; }));
        target.car->ResetPhysicsAndTransform({LaneX(1), 0, 70}, {}, 0);
        EXPECT_TRUE(RunUntil([&] { return !rocket; }));
        // The player's rocket turns after the target and hits; the rival's flies on and misses.
        EXPECT_EQ(target.Rage(), byPlayer ? 50 : 0);
    }
}

TEST(Boosters, RocketHitsAtTheFirstPassFromAnyDistance)
{
    for (const int lane : {0, 1, -2}) {
        for (const float lead : {14.f, 23.f, 35.f, 80.f, 140.f}) {
            Scenes::UnloadAll();
            Arena arena;
            const Fighter user = arena.Add(0, 0, 180);
            const Fighter victim = arena.Add(lane, lead, 180);
            user.Fire(Id::Missile);
            const Ref<MissileAbilityHelper> rocket = Scenes::Find<MissileAbilityHelper>();
            ASSERT_TRUE(rocket);
            const float flight = SecondsWhile([&] { return bool(rocket); });
            // The limit grows with the lead: 14 allows 0.45 seconds and 140 allows 2.25. A rocket
            // that missed and had to turn back would take longer.
            EXPECT_LT(flight, 0.25f + lead / 70) << lane << " " << lead;
            EXPECT_EQ(victim.Rage(), 50) << lane << " " << lead;
        }
    }
}

TEST(Boosters, RocketWithoutATargetFliesStraightIntoTrafficAndReloadsForASecond)
{
    Arena arena;
    const Ref<Missile> missile = arena.Add(0, 0).Give(Id::Missile).As<Missile>();
    const Ref<DummyCar> traffic = arena.AddTraffic(0, 60);
    // There is no opponent on this road; the flag lets the missile launch all the same.
    missile->useIfNull = true;
    missile->ImplementAbility();
    // The second call comes during the reload, so there must still be just one rocket.
    missile->ImplementAbility();
    EXPECT_EQ(Scenes::FindAll<MissileAbilityHelper>().size(), 1u);
    // This covers both the flight to the traffic car at 60 and the one-second reload, after which
    // the flag is cleared.
    RunSeconds(1.1f);
    EXPECT_TRUE(traffic->IsKilled());
    EXPECT_FALSE(missile->useIfNull);
}

TEST(Boosters, LaunchBoostLastsItsTimeAndARestartLeavesNothingBehind)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    player->StartDeparutere(-1);
    // The boost does not begin with the call but a quarter of a second later.
    EXPECT_NEAR(SecondsWhile([&] { return !player->inDeparture; }), 0.25f, FewFrames);
    // Starts again while the first boost is running. The 2.25 seconds count from this second call,
    // so a timer left from the first would end the boost too early.
    player->StartDeparutere(-1);
    EXPECT_NEAR(SecondsWhile([&] { return player.car->RageSpeedCross == 2; }), 2.25f, FewFrames);
    EXPECT_FALSE(player->turboActive || player->inDeparture);
}
