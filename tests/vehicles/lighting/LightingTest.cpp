/*
 * Checks which sky, sun and car lights a time of day gives, what happens when its profile is
 * absent, and which rendering quality a device's memory leads to. The tables are run row by row
 * against static or scene-wide state, so a row can depend on the one before it unless that state
 * is reset.
 */
#include "engine/render/Light.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/lighting/AdaptivePerformanceManager.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/lighting/LightingProfile.h"

TEST(TimeOfDay, SwitchesTheSkyTheSunAndTheCarLights)
{
    using enum LightCondition;
    TestRoad road;
    const Ref<CarController> car = road.AddCar();
    const auto lighting = Instantiate<LightingManager>("Game/Lighting");
    // This spotlight would add its own name to the list of lights compared below.
    lighting->GarageSpotlight->SetActive(false);
    // Row order matters. Sunset leaves the car lights as they were, so it appears twice: on after
    // Night and off after Daylight.
    for (const auto& [time, sky, sun, carLights] : {std::tuple{Night, "Night", "Night", true},
                                                    {Sunset, "Sunset", "", true},
                                                    {Daylight, "Daylight", "Daylight", false},
                                                    {Sunset, "Sunset", "", false},
                                                    {Sunrise, "Sunrise", "Sunrise", true}}) {
        lighting->SetTimeOfDay(time);
        // Joining the names catches a sun left on from an earlier row as well as a missing one.
        // Sunset expects no light at all.
        std::string lit;
        for (const Light* light : Light::All())
            lit += light->GetObject()->Name();
        EXPECT_EQ(lit, sun);
        EXPECT_EQ(Environment::Sky()->AssetName(), sky);
        EXPECT_EQ(car->CarLights->IsActiveSelf(), carLights) << sky;
    }
}

TEST(TimeOfDay, AMissingProfileGivesAnotherAndNoneKeepsTheLook)
{
    const auto lighting = Instantiate<LightingManager>("Game/Lighting");
    lighting->Profiles = {Assets::Load<LightingProfile>("Lighting/Night")};
    // With Night as the only profile, a request for Sunset falls back to it. With an empty list
    // the call changes nothing, so the Night sky stays.
    lighting->SetTimeOfDay(LightCondition::Sunset);
    EXPECT_EQ(Environment::Sky()->AssetName(), "Night");
    lighting->Profiles.clear();
    lighting->SetTimeOfDay(LightCondition::Daylight);
    EXPECT_EQ(Environment::Sky()->AssetName(), "Night");
}

TEST(PerformanceTiers, FollowTheMemoryAndSpareADesktop)
{
    struct Case {
        int memoryMb;
        bool isMobile;
        float renderScale;
        bool postProcessing;
    };
    // The first two rows sit on either side of the 2048 boundary. A desktop with 2048 is still
    // reduced, while one with 4096 keeps everything, unlike a mobile with 6144. A mobile reporting
    // 0 keeps full scale but loses post-processing.
    for (const Case& device : {Case{2047, true, 0.5f, false},
                               {2048, false, 0.65f, false},
                               {3072, true, 0.7f, true},
                               {6144, true, 0.8f, true},
                               {0, true, 1, false},
                               {4096, false, 1, true}}) {
        SCOPED_TRACE(device.memoryMb);
        // The camera must exist before the tier is applied, as its PostEffect is what gets
        // switched.
        const Ref<Object> camera = Instantiate("Game/CameraRig");
        // Both settings are static, so without this reset a tier that leaves them alone would show
        // the previous row's values.
        Quality::renderScale = 1;
        Quality::antiAliasing = true;
        AdaptivePerformanceManager::ApplyTier(device.memoryMb, device.isMobile);
        EXPECT_EQ(Quality::renderScale, device.renderScale);
        // Antialiasing survives only where the scale stays at 1.
        EXPECT_EQ(Quality::antiAliasing, device.renderScale == 1);
        EXPECT_EQ(camera->GetComponent<PostEffect>()->IsEnabled(), device.postProcessing);
        DestroyNow(camera);
    }
}
