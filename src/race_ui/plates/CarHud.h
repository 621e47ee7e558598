#pragma once

#include "data/content/EmojiType.h"
#include "engine/scene/Template.h"

class CarController;
class CarStatistic;
class Image;
class Label;
class RearSensorManager;
class Sprite;
struct BossScriptableObject;

/// The name plate over a car in a league race, and its emoji bubble.
class CarHud : public Component {
    COMPONENT(CarHud, Component)

public:
    /// `boss` is null for any other car.
    void SetupCarHud(Ref<CarController> car, const BossScriptableObject* boss, const CarStatistic& statistic);
    /// With names switched off, the player's own shows only from above.
    void CheckNickNameVisibility();
    void InitNickNameSettings();
    void FadeNickName(float delay);
    void SetNickNameVisible();
    void ShowEmoji(EmojiType emojiType);

    Ref<Object> _CameraTransform;
    Ref<Image> BossImage;
    Ref<Image> EmojiImage;
    Ref<Image> ArrowImage;
    Ref<Label> NameText;

private:
    void OnLateFrame() override;
    void StandOver(const CarController& car);
    void SetUpForPlayer(const CarStatistic& statistic);
    void SetUpForOpponent(const BossScriptableObject* boss, const CarStatistic& statistic);

    Prefab<RearSensorManager> _RearSensorManager;
    std::shared_ptr<Sprite> ArrowEnemySprite;
    Color EnemyColor;

    /// Until the camera rule has once faded or shown the name.
    bool _FirstSwitch = true;
    bool _BossCar = false;
    bool _NicknameVisibility = true;
    Vec3 _DefaultEmojiPos;
    /// Leans the plate sideways under a tilted overhead camera.
    float _AngleOffset = 0;
};
