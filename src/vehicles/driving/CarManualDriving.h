#pragma once

#include "engine/scene/Template.h"

class Animator;
class CarController;
class LineRenderer;
class MeshRenderer;

/// Hold to drive: in the manual-driving view the player's car loses its torque while the screen is not held.
class CarManualDriving : public Component {
    COMPONENT(CarManualDriving, Component)

public:
    static constexpr float FadeInDuration = 0.1f;
    static constexpr float FadeOutDuration = 1;
    static constexpr float TouchingDownRegisterDelay = 0.1f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Retire();
    void HandleHeld();
    void HandleReleased();
    void Fade(bool in);
    void SetIndicatorAlpha(float alpha);
    void UpdateIndicator();

    /// A line, with the marker's mesh as its first child.
    Prefab<LineRenderer> IndicatorPrefab;

    Ref<CarController> car;
    Ref<LineRenderer> line;
    Ref<MeshRenderer> marker;
    bool _enabled = false;
    bool _touchingDown = false;
    bool _slowdownEnabled = false;
    float _touchingDownDelayTimerElapsed = 0;
    float _notTouchingDownDelayTimerElapsed = 0;

    Color _fadeColor;
    bool _fading = false;
    bool _fadingIn = false;
    float _fadeElapsed = 0;
    float _fadeStartAlpha = 0;
    float _fadeTargetAlpha = 0;
};
