#pragma once

#include "engine/scene/Component.h"

class DummyCar;

/// What the near-miss and overtake detectors share: following the player's lane changes, picking a traffic car as the
/// candidate, and dropping it when it is hit hard. It sits on the player's car.
class TrickDetector : public Component {
    COMPONENT(TrickDetector, Component)

public:
    static constexpr float MinimumImpulseMagnitude = 0.9f;

    void OnLaneChanging();
    /// Stops every pending check and drops the candidate.
    void ResetAllCoroutines();

    bool laneChanging = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void EndLaneChange();
    bool IsLaneChangeComplete() const;
    /// The traffic car along the road within `reach`, which becomes the candidate; `direction` is 1 or -1.
    Ref<DummyCar> LookForTraffic(float direction, float reach);

    bool checking = false;
    /// The candidate was hit during this lane change.
    bool collisionDetected = false;
    /// Where the lane change began; the origin when none is under way.
    Vec3 _carPosition;
    Ref<DummyCar> candidate;

private:
    void OnContactEnter(const Contact& contact) override;
};
