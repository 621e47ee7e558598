#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "vehicles/health/HealthConfig.h"

class CarController;
class CarHealthHud;
class DummyCar;
class PlayerRankHUD;

/// Gives cars their health, tells the race of a wreck, and runs the lesson on the health bar.
class CarHealthManager : public Component {
    COMPONENT(CarHealthManager, Component)

public:
    static Ref<CarHealthManager> Instance() { return Scenes::FindOnce(instance); }
    /// Red at 0, orange at a half and green at 1.
    static Color GetHealthColor(float fraction);

    void CreateHealthHud(Ref<CarController> car, HealthType type);
    void CreateHealthHud(Ref<DummyCar> car, HealthType type);
    /// An empty record for a kind that has none.
    HealthConfig GetHealthConfig(HealthType type) const;
    int GetDefaultHealth(HealthType type) const { return HealthFactor * GetHealthConfig(type).HealthValue; }
    void HandleHealtFinished(Ref<CarController> car);

    /// Only while the stage runs.
    void ActivateHealthInstructionPanel();
    void DeativateHealthInstructionPanel();

    Prefab<CarHealthHud> _carHealthHudPrefab;
    Prefab<PlayerRankHUD> _playerRankHudPrefab;
    Prefab<> ExplosionEffectPrefab;
    int HealthFactor = 25;
    std::vector<HealthConfig> HealthConfigs;

private:
    void OnWake() override;
    Routine UnlockLesson();

    inline static Ref<CarHealthManager> instance;
    Vec3 healthViewDefaultScale{1};
    bool homeWasShown = false;
};
