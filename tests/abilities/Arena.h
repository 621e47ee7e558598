#pragma once

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "abilities/rage/RageObserver.h"
#include "race/flow/GameController.h"
#include "support/Harness.h"
#include "support/TestRoad.h"

class DummyCar;

namespace BoosterId {
inline constexpr char Turbo[] = "turbo_1";
inline constexpr char Shield[] = "shield_01";
inline constexpr char Sleep[] = "sleep_1";
inline constexpr char Slick[] = "slick_1";
inline constexpr char Wave[] = "shockwave_1";
inline constexpr char Mine[] = "shockmine_1";
inline constexpr char Sabotage[] = "sabotage_01";
inline constexpr char Missile[] = "missile_01";
inline constexpr char Beam[] = "beam_01";
} // namespace BoosterId

/// A race car with its abilities and health set up as a race would.
struct Fighter {
    CarAbilityController* operator->() const { return &*car->CarAbilityController(); }

    /// At level 1, and ready.
    Ref<Booster> Give(const std::string& boosterId) const;
    /// Aims it first, if it needs a target.
    Ref<Booster> Fire(const std::string& boosterId) const;
    static void Fire(const Ref<Booster>& booster);
    /// From a perk's markup element.
    Ref<Perk> AddPerk(const std::string& element) const;
    void StartRage() const;

    float Rage() const { return (*this)->rageObserver->RageValue; }
    int Combo() const;
    float HealthLost() const;

    Ref<CarController> car;
    std::shared_ptr<Racer> racer;
};

/// A test road on which the first car added is the player's. Every car keeps its lane.
class Arena : public TestRoad {
public:
    Arena();

    /// With a speed, in km/h, it drives; without, it stands.
    Fighter Add(int lane, float z, float speed = 0);
    Ref<DummyCar> AddTraffic(int lane, float z);
};

/// Seconds for which the condition goes on holding.
float SecondsWhile(const std::function<bool()>& condition);

inline constexpr float FewFrames = 0.06f;
