#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class CameraView;
class CarController;

/// The rear-view mirror of the race interface, and its warning of a missile.
class RearMirrorController : public Component {
    COMPONENT(RearMirrorController, Component)

public:
    /// Also finds a hidden one.
    static Ref<RearMirrorController> Instance();
    static float CalculatePitch(float distance);

    /// Puts the mirror's camera on the tail of the player's car, unless the mirror is off in the settings.
    void InitRearCamera();
    void HandleDestroyed(Ref<CarController> car);
    void SetMirrorVisibility(bool visible);
    /// At the top the health panel takes the mirror's place.
    void SetHealthBarParent(bool isTop);

    /// `missile` is any component of the flying missile.
    void PlayerMissileWarningActivate(Ref<Component> missile);
    void PlayerMissileWarningDeActivate();

    Ref<Object> PlayerHealthPanel;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnEnable() override { RefreshCamera(); }
    void OnDisable() override { RefreshCamera(); }
    /// The camera costs a second picture, so it is on only while the mirror is seen.
    void RefreshCamera();

    inline static Ref<RearMirrorController> ins;

    Ref<CameraView> RearMirrorImage;
    Ref<Object> glow;
    Ref<Object> warning;
    Ref<AudioSource> missileWarning;
    Ref<Object> PlayerHealthPanelParentTop;
    Ref<Object> PlayerHealthPanelParentBottom;

    Ref<CarController> _CarController;
    Ref<Component> missileAbility;
    bool isWanted = true;
    bool givesWayToHealth = false;
};
