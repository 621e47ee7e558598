#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class CarController;
class Material;
class MeshRenderer;
class RageObserver;

/// Makes a car a see-through ghost that passes through other cars, until its time is over and it is clear of them.
class CarTransparentMaker : public Component {
    COMPONENT(CarTransparentMaker, Component)

public:
    inline static Event<Ref<CarController>, bool> TransparencyStatusChanged;

    /// Seconds. A beam leaves its own duration here for later ghosts.
    float transparenctTime = 3;

    /// Collects the body's renderers; called whenever the car gets a new body.
    void Init();
    /// A booster's ghost, or else a reset's, which boosters cannot hit. A second call restarts the time.
    void SetTransculent(bool ability);
    void SetDefault();
    bool IsTransparent() const { return _isTransparent; }

private:
    struct TransparentView {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> realMaterial;
    };

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void ShowGhost(const std::shared_ptr<Material>& material);
    void ShowLightsAndShadow(bool shown);
    Ref<RageObserver> Rage() const;
    void IgnoreCollision(bool state);
    bool OverlapsAnotherCar() const;

    Ref<CarController> car;
    /// The body's renderers, and the wheels'.
    std::vector<TransparentView> transparentViews;
    LayerMask CarMask;
    bool _isTransparent = false;
    /// A reset has been part of this ghost.
    bool wasReset = false;
    bool passesThroughCars = false;
    float _transparentElapsed = 0;
};
