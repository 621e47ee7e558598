#pragma once

#include "core/save/StoredValue.h"
#include "engine/scene/Component.h"
#include "vehicles/health/HealthConfig.h"

class CarController;
class CarHealthHud;
class DummyCar;

/// One car's health. The player and a boss take no damage, which is meant: only opponents are wrecked by blows.
class CarHealth : public Component {
    COMPONENT(CarHealth, Component)

public:
    /// The bounds of a crash's damage.
    static constexpr float MinimumImpulseMagnitude = 0.9f;
    static constexpr float MaximumImpulseMagnitude = 20;
    static constexpr float PlayerHealthWarningValue = 0.25f;
    static constexpr float NoPitStopHealth = -1;
    inline static const StoredInt HealthOnboarding{"HealthOnboarding"};

    /// What the player's next car starts with. Its set-up uses it up.
    inline static float PlayerPitStopHealth = NoPitStopHealth;

    void Init(Ref<CarController> car, HealthType type);
    void Init(Ref<DummyCar> car, HealthType type);

    float Health() const { return _health; }
    /// At 0 the car is wrecked, and ignores further changes until ResetHealth.
    void SetHealth(float value);
    float DefaultHealth() const { return _defaultHealth; }
    float Fraction() const { return _defaultHealth > 0 ? _health / _defaultHealth : 0; }
    const Ref<CarController>& Car() const { return _carController; }

    void SetDamage(float value, Ref<CarController> sender);
    void HandleCarDamage(const Contact& collision);
    void ExplodeCar();
    void ResetHealth();

    /// The player's low-health warning, smoke and fire.
    void CheckHealthStatus();
    void ProgressPlayerHealthBar();
    /// In hundredths of the full health.
    float CalculateDamageVisualAmount(float value) const;
    static bool OnboardingShow() { return HealthOnboarding.Get() > 0; }

    Event<> OnHealthAmountChanged;
    Event<Ref<CarController>> OnHealthFinished;

    Ref<CarController> LatestDamageSenderCar;
    HealthType healthType = HealthType::Player;
    bool isDead = false;

private:
    /// Takes damage from `crashes` from now on, at the strength of `type`.
    void ListenForCrashes(Event<Contact>& crashes, HealthType type);
    void TakeConfig(HealthType type);
    bool HasPlayerConfig() const { return _healthConfig.HealthType == HealthType::Player; }
    void SetUpBar();
    void SetUpPlayerView();
    void CountWreckedOpponent();
    void ReleaseWreckedPlayer();
    void ShowExplosion();
    void StopSmokeAndFire();

    Ref<CarController> _carController;
    Ref<CarHealthHud> _carHealthHud;
    Ref<Object> explosionEffect;
    HealthConfig _healthConfig;
    float _defaultHealth = 0;
    float _health = 0;
    bool _isExploded = false;
};
