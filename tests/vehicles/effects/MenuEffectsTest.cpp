/*
 * Plays two menu effects from small XML fixtures: the intro explosion that throws a car to an end
 * point, and a progress bar with its star, scrolling pattern and haptic buzz. Both tests sample
 * the effect at chosen times, so the waits follow the effects' own durations and the values in the
 * fixtures.
 */
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"
#include "vehicles/effects/BallisticExplosionController.h"
#include "vehicles/effects/ProgressFillFX.h"
#include "vehicles/sound/HapticsManager.h"

TEST(MenuEffects, TheIntroductionsCarIsThrownBurntAndMendedForNextTime)
{
    WriteResource("Fixtures/Paint.json", R"({"_MainTex": "Sprites/Icons/Star"})");
    // The door starts at x 1 with a kinematic body, which physics does not move, so finding it
    // beyond x 3 means the explosion threw it.
    WriteResource("Fixtures/Intro.xml", R"(<Object>
        <Object id="end" position="10 0 20" rotation="0 0 180"/>
        <Object name="Car">
          <BallisticExplosionController endPoint="#end" carParts="#door" explosion="#bang" fireParticle="#fire"
                                        relicTex="Sprites/Icons/Coin" relicMat="Fixtures/Paint" animator="self"/>
          <Animator enabled="false"/>
          <Object id="door" name="Door" position="1 1 0"><Rigidbody isKinematic="true"/><BoxCollider/></Object>
          <Object id="bang" active="false"/><Object id="fire" active="false"/>
        </Object></Object>)");
    const auto car = Instantiate("Fixtures/Intro")->GetComponentInChildren<BallisticExplosionController>();
    const Ref<Object> door = car->GetObject()->Find("Door");
    const auto paint = Assets::Load<Material>("Fixtures/Paint");
    const auto whole = paint->GetTexture("_MainTex");
    RunFrames(1);
    car->StartRoutine(car->BallisticExplosion());
    // At 0.8 seconds the car is in mid-flight above 25, although its start and its end point are
    // both at height 0.
    RunSeconds(0.8f);
    EXPECT_GT(car->Position().y, 25);
    EXPECT_GT(door->Position().x, 3);
    EXPECT_FALSE(door->IsActiveSelf());
    EXPECT_NE(paint->GetTexture("_MainTex"), whole);

    RunSeconds(1);
    EXPECT_LT(glm::distance(car->Position(), Vec3{10, 0, 20}), 0.01f);
    // The end point is rolled by 180 degrees, which turns the car's up vector to about -1: it
    // lands on its roof.
    EXPECT_LT(car->GetObject()->Up().y, -0.99f);
    // The burnt texture was written to a material loaded by path, so hiding the car has to put the
    // first one back or the next showing would start burnt.
    car->SetActive(false);
    EXPECT_EQ(paint->GetTexture("_MainTex"), whole);
}

TEST(MenuEffects, ABarsStarsPatternAndBuzzRunWhileItIsShown)
{
    WriteResource("Fixtures/Bar.xml", R"(<Object>
        <ProgressFillFX starFX="#star"/>
        <HapticTrigger HapticType="Success" HasDelay="true" DelayDuration="0.75"/>
        <LogoUVScroller logoBG="#pattern" scrollDirection="1 0" scrollSpeed="0.5"/>
        <Image id="pattern"/>
        <Object id="star" name="Star" active="false"><TweenAnimation value="2" autoPlay="false"/></Object></Object>)");
    const auto bar = Instantiate<ProgressFillFX>("Fixtures/Bar");
    const Ref<Object> star = bar->GetObject()->Find("Star");
    std::string heard;
    HapticsManager::OnRequested.Add(bar, [&] { heard += "buzz "; });
    bar->MakeParticle([&] { heard += "first "; });
    RunSeconds(0.5f);
    // A second call half a second after the first replaces its callback, which is why "first" is
    // never heard.
    bar->MakeParticle([&] { heard += "second"; });
    EXPECT_EQ(heard, "");
    // Two seconds have now run. The buzz came at 0.75, ahead of the callback, and the star reached
    // the tween's value of 2 even though autoPlay is off.
    RunSeconds(1.5f);
    EXPECT_EQ(heard, "buzz second");
    EXPECT_EQ(star->LocalScale(), Vec3{2});
    // The x offset is read from the z component: 0.5 a second for 2 seconds gives 1.
    EXPECT_NEAR(bar->GetComponentInChildren<Image>()->GetMaterial()->GetVector("_Tiling").z, 1, 0.02f);
    bar->Close();
    EXPECT_FALSE(star->IsActiveSelf());
}
