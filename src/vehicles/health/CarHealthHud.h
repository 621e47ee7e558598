#pragma once

#include "engine/scene/Component.h"

class CarHealth;
class Image;
class Label;

/// The health bar, the damage just taken and the place shown above an opponent's car. Its canvas is a billboard.
class CarHealthHud : public Component {
    COMPONENT(CarHealthHud, Component)

public:
    void SetupHUD(Ref<CarHealth> health);
    void DeActivateHUD();

    void ProgressHealthBar();
    /// Hides the bar and leaves the place.
    void SetNonVisibleCarHealth();
    /// Shows the number for a moment.
    void ShowDamage(int amount);
    void HideDamage();
    /// Only in the frame of a mission tick.
    void SetRank();

    void ActivateTargetIndicator();
    /// For some seconds of real time.
    void ActivateTargetIndicator(float duration);

    Ref<Image> HealthBar;
    Ref<Label> DamageValueText;
    Ref<Label> RankingCountText;
    Ref<Label> RankingStringText;
    /// Shown while a booster aims at the car.
    Ref<Object> TargetIndicator;
    std::vector<Ref<Image>> healthSliderImages;

private:
    void OnLateFrame() override;
    Routine FollowRanks();

    /// Scaled by its distance ahead of the camera, so that it reads from afar and does not fill the screen in passing.
    Ref<Object> plate;
    Curve scaleByDistance;

    Ref<Object> _cameraTransform;
    Ref<CarHealth> _carHealth;
    RoutineHandle rankWait;
    RoutineHandle damageTimer;
};
