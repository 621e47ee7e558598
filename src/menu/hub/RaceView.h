#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class LevelHeader;
struct CityScriptableObject;

/// The hub's front page: it chooses the next stage, announces it and offers the race button.
class RaceView : public Component {
    COMPONENT(RaceView, Component)

public:
    /// Stands for the next boss once all are beaten.
    static constexpr char AllBossesBeaten[] = "completed";
    static constexpr int CupsForBossRace = 4;
    static constexpr int FirstCupLevel = 5;
    /// In the order they are fought. A boss's id is also that of the boss's car.
    inline static const std::vector<std::string> allBossIds{"b_5", "b_8", "b_3", AllBossesBeaten};

    /// Chooses `currentMission` from the player's progress, and names it on the race interface.
    static void SetCurrentMisionInfo();
    /// The city of `currentMission`.
    static std::shared_ptr<CityScriptableObject> GetCurrentSelectedCity();
    static std::string GetCityIdFromEnumValue(CityEnumValue cityEnumValue);
    static bool IsCityLock(const std::string& cityId);

    void SetLevelHeader();
    void HandlePressedRace() { OnPressedRace.SafeInvoke(); }
    /// Shows the next boss's car in the garage.
    void HandlePressedGoBossCarGarage();
    /// Slides the view in, and away.
    void AnimateRaceView();
    void ResetAnim();
    void SetCheckPointText(const CityScriptableObject& city);
    void StartCityLockTutorial() { blocker->SetActive(true); }

    /// What the next stage runs.
    inline static MissionInfo currentMission;
    /// The next showing opens the garage.
    inline static bool goGarage = false;

    Event<> OnPressedRace;
    Ref<Button> raceButton;
    /// Swallows presses while the hub prepares.
    Ref<Object> blocker;

private:
    /// What follows once the car has driven up.
    enum class Arrival { WelcomeGift, Garage, BossCarReveal, Idle };

    void OnEnable() override;
    static bool IsBossRaceNext();
    static std::string LevelTitle();
    static Arrival TakeArrival();
    Routine BringCar(Arrival arrival);
    /// `point` stands where the group should, with the group's anchor and pivot.
    void SlideTo(const Ref<Object>& point);

    Ref<Label> CheckPointText;
    Ref<LevelHeader> levelHeader;
    Ref<Object> raceViewGroup;
    Ref<Object> initialPoint;
    Ref<Object> awayPoint;
};
