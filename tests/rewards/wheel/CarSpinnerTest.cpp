#include "rewards/wheel/CarSpinner.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Turntable : public testing::Test {
protected:
    Turntable()
    {
        root = Instantiate("Menu/Wheel/Turntable");
        RunFrames(1);
        spinner = CarSpinner::Instance();
        spinner->ShowCarSpinner();
    }
    // The removal ends with the frame; the next test's turntable must not wake beside this one as a duplicate.
    ~Turntable() override
    {
        Destroy(root);
        RunFrames(1);
    }

    /// A press held so long, then the wait until the win's ribbon shows and the given seconds more: 2.1 s is until
    /// the won gift has been handed over.
    void SpinToTheGift(float held = 0.3f, float after = 2.1f)
    {
        spinner->GrantSpin();
        spinner->pedalController->Press();
        RunSeconds(held);
        spinner->pedalController->Release();
        ASSERT_TRUE(RunUntil([this] { return spinner->ribbon->IsActiveSelf(); }, 15));
        RunSeconds(after);
    }
    bool Armed() const
    {
        return spinner->pedalController->isSpinAvaliable &&
               spinner->pedalController->GetObject()->IsActiveInHierarchy();
    }

    Ref<Object> root;
    Ref<CarSpinner> spinner;
};

/// Where a reward card's frame shows, in pixels from the bottom left.
Rect SeenAt(const Ref<SpinRewardGroup>& group, const Camera& eye)
{
    const Object& card = *group->rewardCanvas->GetObject();
    const Ref<Canvas> canvas = card.GetComponent<Canvas>();
    const Ref<RectLayout> rect = card.GetComponent<RectLayout>();
    const Mat4 toWorld = canvas->ToWorld(card);
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 local = (corner - rect->Pivot()) * rect->Size();
        const Vec2 seen{eye.WorldToScreenPoint(Vec3(toWorld * Vec4{local, 0, 1}))};
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low, high};
}

/// The part of a reward card's frame that lies outside the screen, in pixels (0 when it is wholly inside).
float Overhang(const Ref<SpinRewardGroup>& group, const Camera& eye)
{
    const Rect seen = SeenAt(group, eye);
    const Vec2 screen = Display::Size();
    return std::max({0.f, -seen.min.x, -seen.min.y, seen.max.x - screen.x, seen.max.y - screen.y});
}

} // namespace

// The opening sweep brings the prize cards out one by one; once it has gone round, every slot shows its prize. No card
// leaves a portrait screen at any moment of the opening, while the camera widens as while it rests.
TEST_F(Turntable, EveryPrizeCardShowsWithinTheScreen)
{
    const Camera& eye = *spinner->spinCamera->spinCam;
    const Vec2 before = Display::Size();
    RunFrames(1);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {768, 1024}}) {
        spinner->HideCarSpinner();
        spinner->SetDefaultCarSpinner();
        Display::SetSize(width, height);
        spinner->ShowCarSpinner();
        float shownFor = 0;
        for (const float settle : {0.05f, 0.4f, 0.4f, 0.7f, 2.0f}) {
            RunSeconds(settle);
            shownFor += settle;
            for (const Ref<SpinRewardGroup>& group : spinner->spinPopulate->spinRewardGroups) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << " slot " << group->rewardIndex << " after "
                                                << shownFor << " s");
                const bool shown = group->rewardCanvas->GetObject()->IsActiveInHierarchy();
                if (shownFor > 1.5f)
                    EXPECT_TRUE(shown);
                if (shown)
                    EXPECT_EQ(Overhang(group, eye), 0);
            }
        }
    }
    Display::SetSize(int(before.x), int(before.y));
}

// Closing the wheel puts its disc back where the last spin started; closed before any spin, it put the disc and its
// car at the world's origin, far above the stage, and the wheel opened again on an empty turntable.
TEST_F(Turntable, ClosedBeforeItsFirstSpinTheWheelKeepsItsCarOnTheStage)
{
    const Vec3 stand = spinner->carTransform->Position();
    spinner->HideCarSpinner();
    spinner->SetDefaultCarSpinner();
    spinner->ShowCarSpinner();
    RunFrames(1);
    EXPECT_EQ(spinner->carTransform->Position(), stand);
}

// Let go of early, the car keeps gathering speed as the start ramp has it, reaches full speed at the end of its second
// and smokes from then on, as after a long press, before it slows onto its gift.
TEST_F(Turntable, APedalLetGoOfEarlyStillRampsUpToFullSpeedAndSmokes)
{
    spinner->GrantSpin();
    spinner->pedalController->Press();
    RunSeconds(0.3f);
    spinner->pedalController->Release();
    RunSeconds(0.2f);
    EXPECT_LT(spinner->rotationSpeed, 0.9f) << "the ramp's own pace";
    RunSeconds(0.6f);
    EXPECT_EQ(spinner->rotationSpeed, 1);
    const Ref<SpinCar>& car = spinner->spinCars[size_t(spinner->currentCarIndex)];
    ASSERT_TRUE(car->smoke);
    EXPECT_TRUE(car->smoke->IsEmitting());
    ASSERT_TRUE(RunUntil([this] { return spinner->ribbon->IsActiveSelf(); }, 15));
    EXPECT_FALSE(car->smoke->IsEmitting());
}

// A spin paid for in the moment between the gift and the turntable's reset is armed after the reset, whether the wheel
// stays open or is closed and opened again meanwhile: it is never taken away with the last spin's reset.
TEST_F(Turntable, ASpinGrantedWhileTheLastSettlesStaysArmed)
{
    ASSERT_NO_FATAL_FAILURE(SpinToTheGift());
    spinner->GrantSpin();
    spinner->pedalController->Press();
    EXPECT_FALSE(spinner->pedalController->spinStarted) << "the pedal waits for the reset";
    RunSeconds(0.5f);
    EXPECT_TRUE(Armed());

    spinner->pedalController->Press();
    RunSeconds(0.3f);
    spinner->pedalController->Release();
    ASSERT_TRUE(RunUntil([this] { return spinner->ribbon->IsActiveSelf(); }, 15));
    RunSeconds(2.1f);
    // Closed and opened again, as the screen does, and the paid spin granted at once.
    spinner->HideCarSpinner();
    spinner->SetDefaultCarSpinner();
    spinner->ShowCarSpinner();
    spinner->GrantSpin();
    spinner->pedalController->Press();
    RunSeconds(1);
    EXPECT_TRUE(spinner->pedalController->spinStarted) << "the later reset of the closed spin took the new one away";
    EXPECT_TRUE(spinner->pedalController->GetObject()->IsActiveInHierarchy());
}

// Zoomed onto, the won card came to rest high on the screen, and on a 3:4 one under the wheel's title and spin count,
// which take about the top fifth. Wherever on the ring the prize stands, it stays on the screen as the camera closes
// in, and ends clear of the title and of the tab bar, a tenth of the screen's width high.
TEST_F(Turntable, TheWonPrizeComesToRestClearOfTheTitleAndReadable)
{
    const Camera& eye = *spinner->spinCamera->spinCam;
    const Ref<Object> ring = root->FindDescendant("RewardRing");
    const Vec2 before = Display::Size();
    RunFrames(1);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {768, 1024}}) {
        // The table always draws the first group: the ring is turned to bring it to each quarter.
        for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " turned " << turn);
            spinner->HideCarSpinner();
            spinner->SetDefaultCarSpinner();
            Display::SetSize(width, height);
            ring->SetLocalEulerAngles({0, turn, 0});
            spinner->ShowCarSpinner();
            RunSeconds(2.5f);
            ASSERT_NO_FATAL_FAILURE(SpinToTheGift(1.5f, 0));
            const Ref<SpinRewardGroup> won = spinner->spinPopulate->spinRewardGroups[0];
            float overhang = 0;
            for (float zoomed = 0; zoomed < 1.9f; zoomed += 1.0f / 60) {
                RunFrames(1);
                overhang = std::max(overhang, Overhang(won, eye));
            }
            EXPECT_EQ(overhang, 0);
            const Rect seen = SeenAt(won, eye);
            EXPECT_LT(seen.max.y, 0.7f * float(height)) << "under the title";
            EXPECT_GT(seen.min.y, 0.12f * float(height)) << "over the tab bar";
            EXPECT_GE(seen.max.y - seen.min.y, 0.1f * float(width));
            RunSeconds(3);
        }
    }
    Display::SetSize(int(before.x), int(before.y));
}
