/*
 * Sets one body 3 units from the object under test and one 30 units away, taps its button and
 * reads which of them has gained speed.
 */
#include "devtools/ExplosionTest.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "support/GameScreen.h"
#include "support/Harness.h"

namespace {

Ref<Rigidbody> Body(Vec3 at)
{
    const Ref<Object> object = Object::Create("Body");
    object->SetPosition(at);
    object->AddComponent<BoxCollider>();
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    // Without gravity, the far body's velocity can be compared with exactly zero.
    body->SetUseGravity(false);
    return body;
}

TEST(ExplosionTest, PushesItsBodiesAwayWithItsOwnStrengthAndRadius)
{
    const Ref<ExplosionTest> test = Instantiate(Prefab<ExplosionTest>::Load("Menu/Developer/ExplosionTest"));
    // A frame later both values equal the class's constants; with a radius of 1 the near body at 3
    // would be out of reach.
    test->explosionForce = 5000;
    test->explosionRadius = 1;
    const Ref<Rigidbody> near = Body({3, 0, 0});
    const Ref<Rigidbody> far = Body({0, 0, 30});
    test->rigidbodies = {near, far};
    RunFrames(1);
    EXPECT_EQ(test->explosionForce, ExplosionTest::Force);
    EXPECT_EQ(test->explosionRadius, ExplosionTest::Radius);

    GameScreen::Tap("Explosion");
    RunFrames(2);
    EXPECT_GT(near->Velocity().x, 0) << "pushed away from the test's object";
    EXPECT_EQ(far->Velocity(), Vec3{}) << "beyond the radius";
}

} // namespace
