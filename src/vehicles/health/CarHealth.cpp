/*
 * Keeps one car's health from set-up to wreck. Init subscribes to the car's crash event and takes
 * the full health from CarHealthManager. A crash then passes through HandleCarDamage, which turns
 * impulse into points, SetDamage, which decides whether they count, and SetHealth, which stores
 * the result and tells the listeners. Reaching zero blows the car up and then raises
 * OnHealthFinished; isDead and _isExploded hold that state until ResetHealth clears them.
 */
#include "vehicles/health/CarHealth.h"

#include "abilities/CarAbilityController.h"
#include "core/profile/ZorvathsProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/road/RoadController.h"
#include "race/stage/CoinCollector.h"
#include "race/traffic/DummyCar.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/plates/PlayerRankHUD.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "race_ui/stage/PlayerHealtView.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/health/CarHealthHud.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarHealth)

namespace {

constexpr float DamagePerImpulse = 0.002f;

/// Shares of the full health. There is a gap between the two smokes in which neither plays.
constexpr float BlinkingHealth = 0.1f;
constexpr float HeavySmokeHealth = 0.49f;
constexpr float LowestLightSmokeHealth = 0.5f;
constexpr float LightSmokeHealth = 0.75f;
constexpr float BlinkAlpha = 0.1f;
constexpr float BlinkSeconds = 0.5f;

constexpr float WreckImpulse = 20000;
constexpr float WreckRadius = 35;
constexpr float WreckLift = 1.3f;
constexpr float WreckCameraPullBack = 1.2f;

/// Empty in a league race.
Ref<PlayerHealtView> PlayerView()
{
    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    return ui ? ui->playerHealtView : nullptr;
}

void ShowPlayerHealth(float fill, int percent)
{
    if (const Ref<PlayerHealtView> view = PlayerView()) {
        view->fillImage->SetFillAmount(fill);
        view->fillImage->SetColor(CarHealthManager::GetHealthColor(fill));
        view->HealthPercentage->SetText("%" + std::to_string(percent));
    }
}

void SetPlayerViewBlinking(bool blinking)
{
    const Ref<PlayerHealtView> view = PlayerView();
    if (!view)
        return;
    const Ref<Graphic> fill = view->fillImage;
    // The running fade must end before the alpha is reset, or it would write over it. Killing it
    // also keeps loops from piling up, as this runs at every health check.
    Tween::Kill(fill);
    fill->SetAlpha(1);
    if (blinking)
        Tween::Fade(fill, BlinkAlpha, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo).SetUnscaled();
}

/// The liveries beneath the body burn with it.
void Char(const CarController& car, float intensity)
{
    if (car.BaseView)
        for (const Ref<MeshRenderer>& renderer : car.BaseView->GetComponentsInChildren<MeshRenderer>())
            renderer->Overrides().SetFloat("_DamageIntensity", intensity);
}

} // namespace

void CarHealth::Init(Ref<CarController> car, HealthType type)
{
    _carController = car;
    ListenForCrashes(car->OnCrashedOtherCarCollision, type);
    // ListenForCrashes has also loaded the config, so it has to come before this test.
    if (!_healthConfig.IsVisible)
        return;
    if (HasPlayerConfig())
        SetUpPlayerView();
    else
        SetUpBar();
}

void CarHealth::Init(Ref<DummyCar> car, HealthType type)
{
    ListenForCrashes(car->OnCrashedOtherCarCollision, type);
}

void CarHealth::ListenForCrashes(Event<Contact>& crashes, HealthType type)
{
    // A second Init must not count each blow twice.
    crashes.RemoveAll(this);
    crashes.Add(this, &CarHealth::HandleCarDamage);
    TakeConfig(type);
}

void CarHealth::TakeConfig(HealthType type)
{
    const Ref<CarHealthManager> manager = CarHealthManager::Instance();
    healthType = type;
    _healthConfig = manager->GetHealthConfig(type);
    _health = _defaultHealth = float(manager->GetDefaultHealth(type));
}

void CarHealth::SetUpBar()
{
    // A repeated Init would otherwise leave the old bar over the car beside the new one.
    if (_carHealthHud)
        Destroy(_carHealthHud->GetObject());
    _carHealthHud = Instantiate(CarHealthManager::Instance()->_carHealthHudPrefab, GetObject());
    _carController->CarHealthHud = _carHealthHud;
    _carHealthHud->SetupHUD(this);
    if (healthType == HealthType::Boss)
        _carHealthHud->SetNonVisibleCarHealth();
}

void CarHealth::SetUpPlayerView()
{
    // The listener goes first and comes back last: restoring a pit-stop amount then causes no
    // extra redraw, and a second Init does not leave it subscribed twice.
    OnHealthAmountChanged.RemoveAll(this);
    if (PlayerPitStopHealth != NoPitStopHealth)
        SetHealth(std::exchange(PlayerPitStopHealth, NoPitStopHealth));
    ShowPlayerHealth(Fraction(), int(Fraction() * 100));
    CheckHealthStatus();
    OnHealthAmountChanged.Add(this, &CarHealth::ProgressPlayerHealthBar);
}

void CarHealth::HandleCarDamage(const Contact& collision)
{
    // An impulse of 5000 becomes a magnitude of 10; anything below about 450 stays under the
    // minimum and is ignored.
    const float magnitude = glm::length(collision.impulse) * DamagePerImpulse;
    if (magnitude <= MinimumImpulseMagnitude)
        return;
    const bool sturdy = HasPlayerConfig() || _healthConfig.HealthType == HealthType::Boss;
    // The fraction is dropped before the doubling: 7.9 gives 7, or 14 when doubled, not 15. The
    // cap makes 20 and 40 the largest results, and a magnitude of 0.95 passes the minimum but
    // yields 0.
    const int damage = int(std::min(magnitude, MaximumImpulseMagnitude)) * (sturdy ? 1 : 2);
    SetDamage(float(damage), collision.object ? collision.object->GetComponent<CarController>() : nullptr);
}

void CarHealth::SetDamage(float value, Ref<CarController> sender)
{
    if (!RoadController::destroyRoad || !_carController)
        return;
    const Ref<CarAbilityController>& abilities = _carController->CarAbilityController();
    if (_carController->IsDrivenByPlayer() || healthType == HealthType::Boss || (abilities && abilities->shieldOpen))
        return;

    // Zero or a negative value skips the sender, the doubling and the number but still reaches
    // SetHealth, so a negative one adds health.
    if (value > 0) {
        if (sender)
            LatestDamageSenderCar = sender;
        if (!ZorvathsProfile::IsOnboardingCompleted())
            value *= 2;
        // The number is a share of the full health, rounded up: 6 points out of 250 are 2.4
        // hundredths and read as 3. It comes after the doubling, so it matches what is taken.
        if (_carHealthHud)
            _carHealthHud->ShowDamage(int(std::ceil(CalculateDamageVisualAmount(value))));
    }
    SetHealth(_health - value);
}

void CarHealth::SetHealth(float value)
{
    if (isDead) {
        Log::Debug("Car İs Dead");
        return;
    }
    _health = std::max(value, 0.0f);
    OnHealthAmountChanged.SafeInvoke();
    if (_health > 0)
        return;
    // Set before the explosion and the event, so that a listener of OnHealthFinished that changes
    // the health again is turned away above instead of wrecking the car twice.
    isDead = true;
    ExplodeCar();
    OnHealthFinished.SafeInvoke(_carController);
}

float CarHealth::CalculateDamageVisualAmount(float value) const
{
    return _defaultHealth > 0 ? value / (_defaultHealth / 100) : value;
}

void CarHealth::ExplodeCar()
{
    // Tests and sets the flag in one step, so a direct call followed by a fall to 0 blows the car
    // up only once.
    if (!_carController || std::exchange(_isExploded, true))
        return;
    // A kind without a config reads as the player's, but its wreck must not take the camera away.
    if (healthType == HealthType::Player)
        ReleaseWreckedPlayer();
    else
        CountWreckedOpponent();
    _carController->StopCar();
    _carController->RB()->AddExplosionForce(WreckImpulse, Position(), WreckRadius, WreckLift, ForceMode::Impulse);
    ShowExplosion();
    Char(*_carController, 1);
}

void CarHealth::CountWreckedOpponent()
{
    if (_carHealthHud)
        _carHealthHud->DeActivateHUD();
    CoinCollector::CreditExplodedCar();
    // The sender is the last known one, since a blow without a sender leaves it in place. The coin
    // credit above does not ask who it was.
    if (LatestDamageSenderCar && LatestDamageSenderCar->IsDrivenByPlayer())
        GameplayReactionManager::React(GameplayReactionManager::ReactionType::Random);
}

void CarHealth::ReleaseWreckedPlayer()
{
    if (const Ref<CameraController> camera = CameraController::Instance()) {
        camera->distance *= WreckCameraPullBack;
        camera->heightDamping = 0;
        camera->rotationDamping = 0;
    }
    if (const Ref<CarStrafing> swipes = GetComponent<CarStrafing>())
        swipes->SetEnabled(false);
    if (_carController->PlayerRankHud)
        _carController->PlayerRankHud->GetObject()->SetLocalScale(0);
}

void CarHealth::ShowExplosion()
{
    if (!explosionEffect)
        explosionEffect = Instantiate(CarHealthManager::Instance()->ExplosionEffectPrefab, GetObject());
    explosionEffect->SetActive(true);
}

void CarHealth::ResetHealth()
{
    if (_carHealthHud)
        _carHealthHud->HideDamage();
    if (_carController) {
        StopSmokeAndFire();
        Char(*_carController, 0);
    }
    // Both flags go before the refill, because SetHealth turns away a dead car and would leave the
    // health at 0.
    isDead = _isExploded = false;
    // The bar and the player's view listen to this.
    SetHealth(_defaultHealth);
    SetActiveIfBound(explosionEffect, false);
}

void CarHealth::ProgressPlayerHealthBar()
{
    // Rounded up, so that a car with a sliver left does not read as empty: 0.5 out of 200 shows as
    // 1. The lower bound of 1 keeps a full health of 0 from dividing by zero.
    ShowPlayerHealth(Fraction(), int(std::ceil(_health * 100 / std::max(_defaultHealth, 1.0f))));
    CheckHealthStatus();
}

void CarHealth::CheckHealthStatus()
{
    const float fraction = Fraction();
    SetPlayerViewBlinking(fraction <= BlinkingHealth);

    const Ref<CarAbilityController>& abilities = _carController->CarAbilityController();
    if (!abilities)
        return;
    Ref<ParticleSystem> effect;
    // The order of the tests matters, as a fraction of 0.2 would also pass the heavy smoke's test.
    // From 0.25 to 0.49 the smoke is heavy and from 0.5 to 0.75 light; at 0.495, or above 0.75,
    // everything stops.
    if (fraction < PlayerHealthWarningValue)
        effect = abilities->Fire;
    else if (fraction <= HeavySmokeHealth)
        effect = abilities->SmokeMid;
    else if (fraction >= LowestLightSmokeHealth && fraction <= LightSmokeHealth)
        effect = abilities->Smoke;
    else
        StopSmokeAndFire();
    if (effect)
        effect->Play();
}

void CarHealth::StopSmokeAndFire()
{
    if (const Ref<CarAbilityController>& abilities = _carController->CarAbilityController())
        for (const Ref<ParticleSystem>& effect : {abilities->Fire, abilities->Smoke, abilities->SmokeMid})
            if (effect)
                effect->Stop();
}
