#include "rewards/wheel/CarSpinner.h"

#include "engine/scene/Template.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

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
    ~Turntable() override { Destroy(root); }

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

} // namespace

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
