#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The cover over a boss's car that has not been won yet.
class LockedCarVisualManager : public Component {
    COMPONENT(LockedCarVisualManager, Component)

public:
    void ShowLockVisual();
    /// Pulls the cover off.
    void RevealCar();
    void HideLockVisual() { LockVisual->SetActive(false); }

private:
    Ref<Object> LockVisual;
    Ref<Animator> LockAnimator;
    /// The model has ears, which fold down under the cover.
    bool IsGeisha = false;
    Ref<Object> GeishaEars;
};
