#pragma once

#include "engine/scene/Template.h"

/// Shows the short notices that go with an ad. The two kinds are independent; a new banner replaces one of its own
/// kind.
class AdBanner : public Component {
    COMPONENT(AdBanner, Component)

public:
    /// Empty when no scene has brought one.
    static Ref<AdBanner> Instance();

    /// `seconds` are real time; `completed` runs when the banner has gone.
    void SpawnAdBanner(float seconds, Action completed = {});
    void SpawnRewardedAdBanner(float seconds, Action completed = {});

private:
    struct Showing {
        Ref<Object> canvas;
        RoutineHandle timer;
    };

    void OnWake() override;
    void Spawn(Showing& showing, const Prefab<>& prefab, float seconds, Action completed);
    Routine RemoveAfter(Ref<Object> canvas, float seconds, Action completed);

    inline static Ref<AdBanner> instance;

    Prefab<> canvasPrefab;
    Prefab<> canvasRewardedPrefab;
    Showing banner;
    Showing rewardedBanner;
};
