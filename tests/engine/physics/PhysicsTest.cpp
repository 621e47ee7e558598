/*
 * Runs the physics through scene objects and checks motion, contacts, triggers and queries against
 * values worked out by hand. Fixed and Floating build a collider with or without a body, each with
 * a TouchLog that records what the engine tells its object. Tests then advance frames, since
 * bodies move and callbacks arrive as frames run. Physics goes in steps of 0.02 s while frames
 * last 1/60 s, and several expected values depend on that difference.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/FrameLoop.h"
#include "support/Harness.h"

namespace {

// Keeps the enter contacts whole, for their details, and merely counts the other callbacks.
class TouchLog : public Component {
    COMPONENT(TouchLog, Component)

public:
    std::vector<Contact> contacts;
    int contactStays = 0;
    int contactExits = 0;
    int triggerEnters = 0;
    int triggerExits = 0;

private:
    void OnContactEnter(const Contact& contact) override { contacts.push_back(contact); }
    void OnContactStay(const Contact&) override { ++contactStays; }
    void OnContactExit(const Contact&) override { ++contactExits; }
    void OnTriggerEnter(Collider&) override { ++triggerEnters; }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
};
REFLECT(TouchLog)

struct Thing {
    Ref<Object> object;
    Ref<Collider> collider;
    // Null for what Fixed makes.
    Ref<Rigidbody> body;
    Ref<TouchLog> log;
};

template <class Shape>
Thing Fixed(Vec3 position, Vec3 scale = Vec3{1})
{
    const Ref<Object> object = Object::Create("Thing");
    object->SetPosition(position);
    object->SetLocalScale(scale);
    return {object, object->AddComponent<Shape>(), nullptr, object->AddComponent<TouchLog>()};
}

// Without gravity a body keeps its given velocity, so distances are easy to predict; tests that
// need falling turn gravity on again.
template <class Shape = BoxCollider>
Thing Floating(Vec3 position, Vec3 velocity = {}, Vec3 scale = Vec3{1})
{
    Thing thing = Fixed<Shape>(position, scale);
    thing.body = thing.object->AddComponent<Rigidbody>();
    thing.body->SetUseGravity(false);
    thing.body->SetVelocity(velocity);
    return thing;
}

// Centred half a metre down and 1 high, so its top lies at y = 0.
Thing Floor()
{
    return Fixed<BoxCollider>({0, -0.5f, 0}, {100, 1, 100});
}

#define EXPECT_CLOSE(a, b, tolerance) EXPECT_LT(glm::distance(a, b), tolerance) << TextForm<Vec3>::Format(a)

} // namespace

TEST(Bodies, ComeToRestAndFallAgainWhenTheFloorGoes)
{
    const Thing floor = Floor();
    const Thing things[] = {Floating({0, 3, 0}), Floating<SphereCollider>({5, 3, 0}),
                            Floating<CapsuleCollider>({10, 3, 0})};
    // On its side the capsule rests with its centre one radius, 0.5, above the floor, like the
    // other two.
    things[2].object->SetEulerAngles({0, 0, 90});
    for (const Thing& thing : things)
        thing.body->SetUseGravity(true);
    RunSeconds(3);
    for (const Thing& thing : things) {
        EXPECT_NEAR(thing.object->Position().y, 0.5f, 0.04f);
        EXPECT_LT(glm::length(thing.body->Velocity()), 0.2f);
    }
    EXPECT_EQ(things[0].log->contacts.size(), 1u);
    EXPECT_GT(things[0].log->contactStays, 0);

    // Bodies at rest must notice that their support is gone, and the exit must be told although
    // the other object no longer exists.
    Destroy(floor.object);
    RunSeconds(1);
    EXPECT_LT(things[0].object->Position().y, -3);
    EXPECT_EQ(things[0].log->contactExits, 1);
}

TEST(Bodies, MoveEvenlyFromFrameToFrameAndTeleportThroughTheirObject)
{
    const Thing thing = Floating({}, {0, 0, 60});
    RunFrames(2);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = thing.object->Position().z;
        thing.object->Rotate({0, 1, 0});
        RunFrames(1);
        // A step carries the body 1.2 m but a frame must show 1 m, so the shown position is
        // blended between steps. Turning the object each frame must not disturb that.
        ASSERT_NEAR(thing.object->Position().z - before, 1, 0.001f) << frame;
    }
    thing.object->SetPosition({7, 0, -100});
    RunSeconds(1);
    // One second at 60 m/s leads from -100 to -40; the shown position may trail by up to a step,
    // 1.2 m.
    EXPECT_CLOSE(thing.object->Position(), Vec3(7, 0, -41), 1.3f);
}

TEST(Bodies, AnswerPushesDragAndFrozenAxes)
{
    const Thing thing = Floating({});
    thing.body->SetMass(10);
    thing.body->AddForce({10, 0, 0}, ForceMode::Impulse);
    thing.body->AddForce({0, 2, 0}, ForceMode::VelocityChange);
    thing.body->AddForce({0, 0, 1500});
    RunFrames(10);
    // The impulse gives 10 / 10 = 1 and the velocity change 2 whatever the mass. The force acts
    // for a single step, 1500 / 10 * 0.02 = 3, though ten frames hold several steps.
    EXPECT_CLOSE(thing.body->Velocity(), Vec3(1, 2, 3), 0.001f);

    thing.body->SetConstraints(Constraints::FreezePositionX | Constraints::FreezeRotationY);
    thing.body->SetAngularVelocity({1, 1, 0});
    thing.body->SetDrag(1);
    RunSeconds(1);
    // Each of the 50 steps in a second keeps 1 - 1 * 0.02 = 0.98 of the speed, so 2 falls to about
    // 0.73. Freezing x also removes the speed already there.
    EXPECT_CLOSE(thing.body->Velocity(), Vec3(0, 2, 3) * std::pow(0.98f, 50.0f), 0.03f);
    EXPECT_EQ(thing.body->AngularVelocity().y, 0);
    EXPECT_GT(thing.body->AngularVelocity().x, 0.9f);

    const Thing blown = Floating({0, 0, 55.5f});
    // The box's near face is at z = 55, exactly 5 from the centre, where a blast of radius 5 has
    // faded to nothing.
    blown.body->AddExplosionForce(10, {0, 0, 50}, 5, 0, ForceMode::Impulse);
    EXPECT_EQ(blown.body->Velocity(), Vec3{});
    // At half of radius 10 half the impulse is left, 5. Lowering the origin by 5.5 makes the push
    // point equally up and forward.
    blown.body->AddExplosionForce(10, {0, 0, 50}, 10, 5.5f, ForceMode::Impulse);
    EXPECT_CLOSE(blown.body->Velocity(), glm::normalize(Vec3(0, 1, 1)) * 5.0f, 0.01f);
}

TEST(Contacts, AFastBlowOnABodyPlacedEveryFrameIsSquareAndReachesBothSides)
{
    // The boxes are flatter than the 1.6 m that one of them covers in a step.
    const Thing fast = Floating({0, 0, 0}, {0, 0, 80}, {3, 0.6f, 6});
    const Thing placed = Floating({0, 0, 60}, {}, {3, 0.6f, 6});
    ASSERT_TRUE(RunUntil([&] {
        if (!placed.log->contacts.empty())
            return true;
        // Placing the body must not count as speed: the contact below still reports a relative
        // velocity of 80.
        placed.object->SetPosition(placed.object->Position() + Vec3{0, 0, 0.1f});
        return false;
    }));

    ASSERT_EQ(fast.log->contacts.size(), 1u);
    const Contact& seen = fast.log->contacts[0];
    EXPECT_EQ(seen.object, placed.object);
    // The normal points from the other object towards the one being told.
    EXPECT_CLOSE(seen.normal, Vec3(0, 0, -1), 0.01f);
    // Equal masses that do not bounce share the speed, so 80 becomes 40 each and the fast one
    // loses 40.
    EXPECT_CLOSE(seen.impulse, Vec3(0, 0, -40), 2);
    EXPECT_CLOSE(seen.relativeVelocity, Vec3(0, 0, -80), 0.1f);
    EXPECT_NEAR(seen.point.z, placed.object->Position().z - 3, 1);
    EXPECT_EQ(placed.log->contacts[0].impulse, -seen.impulse);
    EXPECT_CLOSE(placed.body->Velocity(), Vec3(0, 0, 40), 2);
}

TEST(Contacts, APileUpEndsTheSameWhereverItLiesInMemory)
{
    Floor();
    const auto pileUp = [] {
        std::vector<Thing> things;
        for (int i = 0; i < 12; ++i) {
            // Twelve boxes about 30 degrees apart close in on the middle, each at a different
            // speed from 10 to 21.
            const float angle = float(i) * 0.52f;
            const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
            things.push_back(Floating(outward * 5.0f + Axis::Up, outward * -float(10 + i)));
            things.back().body->SetUseGravity(true);
        }
        RunSeconds(2);
        std::vector<Vec3> velocities;
        for (const Thing& thing : things) {
            velocities.push_back(thing.body->Velocity());
            Destroy(thing.object);
        }
        // Clears the scene for the next run. Both parts together last 3 s, a whole 150 steps, so
        // the second run starts at the same point between steps as the first.
        RunSeconds(1);
        return velocities;
    };
    // Off the beat of the steps, so that rounding cannot give one run a step more.
    FrameLoop::RunFrame(Time::PhysicsStep / 12);
    const std::vector<Vec3> first = pileUp();
    // Compared exactly, without tolerance: any dependence of the solving order on addresses would
    // show here.
    EXPECT_EQ(pileUp(), first);
    // Guards against a match that means nothing because everything had stopped.
    EXPECT_NE(first, std::vector<Vec3>(first.size()));
}

TEST(Contacts, IgnoredPairsAndLayersPassThroughUntilUndone)
{
    const Thing wall = Fixed<BoxCollider>({0, 0, 5});
    const Thing thing = Floating({});
    thing.object->SetLayer(6);
    // At 10 m/s a free body gets to about z = 10, while one that the wall stops stays short of it,
    // so 6 tells the two apart.
    const auto passes = [&] {
        thing.object->SetPose({}, {});
        thing.body->SetVelocity({0, 0, 10});
        RunSeconds(1);
        return thing.object->Position().z > 6;
    };
    Physics::IgnoreCollision(*thing.object, *wall.object);
    // Switching the collider off and on must not forget the ignored pair.
    thing.collider->SetEnabled(false);
    thing.collider->SetEnabled(true);
    EXPECT_TRUE(passes());
    // Undone by collider, and in the opposite order: a pair is the same either way round. The
    // layers below are swapped likewise.
    Physics::IgnoreCollision(*wall.collider, *thing.collider, false);
    EXPECT_FALSE(passes());
    Physics::IgnoreLayerCollision(6, 0);
    EXPECT_TRUE(passes());
    Physics::IgnoreLayerCollision(0, 6, false);
    EXPECT_FALSE(passes());
}

TEST(Triggers, NoticeFastBodiesLateEnablingAndTheirOwnMoves)
{
    const Thing car = Floating({}, {0, 0, 80}, {3, 1, 6});
    const Thing coin = Fixed<SphereCollider>({1, 0.5f, 30});
    coin.collider->SetTrigger(true);
    RunSeconds(1);
    EXPECT_EQ(coin.log->triggerEnters, 1);
    EXPECT_EQ(car.log->triggerEnters, 1);
    EXPECT_EQ(car.log->triggerExits, 1);
    // A trigger reports the meeting but takes no speed.
    EXPECT_EQ(car.body->Velocity().z, 80);

    car.body->SetVelocity({});
    RunSeconds(1);
    // Here the trigger moves onto a resting car, which must be noticed as well.
    coin.object->SetPosition(car.object->Position());
    RunFrames(3);
    EXPECT_EQ(coin.log->triggerEnters, 2);
    // Coming back active on top of the car counts as a new entry.
    coin.object->SetActive(false);
    coin.object->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(coin.log->triggerEnters, 3);

    // As part of the body it no longer meets it, and what it meets is told to the body's object too.
    coin.object->SetParent(car.object);
    const Thing post = Fixed<BoxCollider>({0, 20, 0});
    coin.object->SetPosition(post.object->Position());
    const int before = car.log->triggerEnters;
    RunFrames(3);
    EXPECT_EQ(post.log->triggerEnters, 1);
    EXPECT_EQ(car.log->triggerEnters, before + 1);
}

TEST(Queries, RaysFindTheNearestSolidOfTheirMask)
{
    // Both main rays start inside this box, which must not be reported; the trigger after it is
    // passed through too.
    Fixed<BoxCollider>({}, Vec3{4});
    Fixed<BoxCollider>({0, 0, 5}).collider->SetTrigger(true);
    const Thing ball = Fixed<SphereCollider>({0, 0, 20}, Vec3{2});
    const Thing diamond = Fixed<BoxCollider>({0.2f, 0, 10});
    diamond.object->SetEulerAngles({0, 45, 0});
    ball.object->SetLayer(9);

    // The direction has length 3, yet the distance comes back in metres.
    const auto hit = Physics::Raycast({}, {0, 0, 3}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, diamond.object);
    // The diamond's corner points at the ray's start from z = 10 - 0.707; the ray passes 0.2
    // beside it and so meets the 45 degree face 0.2 later.
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(0.5f) + 0.2f, 0.002f);
    EXPECT_CLOSE(hit->normal, glm::normalize(Vec3(-1, 0, -1)), 0.01f);
    // The mask skips the nearer diamond. At height 0.6 on a ball of radius 1 the surface is 0.8
    // before its centre, 20 - 0.8.
    EXPECT_NEAR(Physics::Raycast({0, 0.6f, 0}, Axis::Forward, 50, LayerMask::Only(9))->distance, 19.2f, 0.002f);
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 9));
    // This ray is 1.27 from the ball's axis: inside its bounding box but outside the ball.
    EXPECT_FALSE(Physics::Raycast({0.9f, 0.9f, 0}, Axis::Forward, 50));
}

TEST(Queries, OverlapsAndSweepsFindEveryHit)
{
    const Thing high = Fixed<BoxCollider>({0, 8, 0});
    const Thing low = Fixed<CapsuleCollider>({2, 0, 0});
    // Its nearest edge is 3.54 from the sweep's axis, so a ball of radius 3 passes by, though
    // their bounding boxes meet.
    Fixed<BoxCollider>({3, 4, 3});

    const auto hits = Physics::SphereCastAll({}, 3, Axis::Up, 5);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, low.object);
    // What the ball already touches at the start is reported at distance 0. The box above begins
    // at 7.5, which the ball's top reaches after 4.5.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 4.5f, 0.002f);

    EXPECT_EQ(Physics::OverlapSphere({}, 1.6f), std::vector{low.collider});
    EXPECT_TRUE(Physics::OverlapSphere({}, 1.4f).empty());
    // The sizes are half extents: this box spans z from 0 to 6 and reaches the high one. Turned by
    // 45 degrees it swings clear.
    EXPECT_EQ(Physics::OverlapBox({0, 8, 3}, {0.5f, 0.5f, 3}, {}), std::vector{high.collider});
    EXPECT_TRUE(Physics::OverlapBox({0, 8, 3}, {0.5f, 0.5f, 3}, Math::Euler(0, 45, 0)).empty());
}
