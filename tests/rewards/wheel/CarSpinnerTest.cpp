#include "rewards/wheel/CarSpinner.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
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

    /// A short press, then the wait until the won gift has been handed over, 2 s after the win's ribbon shows.
    void SpinToTheGift()
    {
        spinner->GrantSpin();
        spinner->pedalController->Press();
        RunSeconds(0.3f);
        spinner->pedalController->Release();
        ASSERT_TRUE(RunUntil([this] { return spinner->ribbon->IsActiveSelf(); }, 15));
        RunSeconds(2.1f);
    }
    bool Armed() const
    {
        return spinner->pedalController->isSpinAvaliable &&
               spinner->pedalController->GetObject()->IsActiveInHierarchy();
    }

    Ref<Object> root;
    Ref<CarSpinner> spinner;
};

/// The part of a reward card's frame that lies outside the screen, in pixels (0 when it is wholly inside).
float Overhang(const Ref<SpinRewardGroup>& group, const Camera& eye)
{
    const Object& card = *group->rewardCanvas->GetObject();
    const Ref<Canvas> canvas = card.GetComponent<Canvas>();
    const Ref<RectLayout> rect = card.GetComponent<RectLayout>();
    const Mat4 toWorld = canvas->ToWorld(card);
    const Vec2 screen = Display::Size();
    float worst = 0;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 local = (corner - rect->Pivot()) * rect->Size();
        const Vec3 seen = eye.WorldToScreenPoint(Vec3(toWorld * Vec4{local, 0, 1}));
        worst = std::max({worst, -seen.x, -seen.y, seen.x - screen.x, seen.y - screen.y});
    }
    return worst;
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
