#include "rewards/wheel/CarSpinner.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

// After a spin the camera has followed the won group; the reset puts it back where the wheel first showed it, the
// first time as every later one.
TEST(SpinCamera, TheResetAfterASpinReturnsToTheRestPose)
{
    const Ref<Object> eye = Object::Create("WheelCamera");
    const Vec3 rest{0, 11, -15};
    eye->SetPosition(rest);
    const Ref<Camera> lens = eye->AddComponent<Camera>();
    lens->SetFieldOfView(55);
    const Ref<SpinCamera> camera = eye->AddComponent<SpinCamera>();
    camera->spinCam = lens;

    for (int spin = 0; spin < 2; ++spin) {
        camera->StartCamera();
        eye->SetPosition(Vec3{4, 9, -6});
        lens->SetFieldOfView(50);
        camera->SetDefault();
        camera->ResetCamera();
        EXPECT_EQ(eye->Position(), rest) << "spin " << spin;
        EXPECT_EQ(lens->FieldOfView(), 55) << "spin " << spin;
    }
}
