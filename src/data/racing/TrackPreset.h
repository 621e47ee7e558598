#pragma once

#include "data/LockedContent.h"
#include "data/SplitRecord.h"
#include "data/stages/LightCondition.h"
#include "engine/scene/Template.h"

class Sprite;
struct RegimeSettings;

enum class TrackPresetType { Race, Drift, Offroad };

struct TrackPreset : LockedContent {
    /// How far a hand-steered car may leave the racing line, in metres.
    struct ManualDriveLimitProfile {
        float ManualDriveMinOffset = -6;
        float ManualDriveMaxOffset = 6;
        RECORD(ManualDriveLimitProfile, ManualDriveMinOffset, ManualDriveMaxOffset)
    };

    std::string m_TrackName;
    std::shared_ptr<Sprite> m_TrackIcon;
    std::shared_ptr<Sprite> m_TrackLigSprite;
    std::string m_SceneName;
    Prefab<> m_GameController;
    int m_LapsCount = 1;
    int m_AIsCount = 3;
    std::shared_ptr<::RegimeSettings> m_RegimeSettings;
    float m_MoneyForFirstPlace = 1000;
    TrackPresetType Type = TrackPresetType::Race;
    int UnlockLevelOfTrack = 0;
    int pollCount = 0;
    int minumumLapCount = 0;
    /// The scene loaded for a league race.
    std::string TrackSceneName;
    bool fastGround = false;
    bool driftMode = false;
    bool isEarthParticle = false;
    bool isNight = false;
    bool isWinter = false;
    int trackUnlockLevel = 0;
    /// The top-down camera's yaw in degrees; 0 where there is no such view.
    float TopDownCameraAngle = 0;
    ManualDriveLimitProfile ManualDriveLimits;
    /// Names a normal league.
    std::string leagueIdToBelong;
    /// Metres of straight road from one lap's start to the next, on the league's track.
    float lapLength = 3000;
    /// The light of a league race by day; a night track races at night whatever this says.
    LightCondition raceLight = LightCondition::Daylight;

    const std::string& TrackName() const { return m_TrackName; }
    const std::shared_ptr<Sprite>& TrackIcon() const { return m_TrackIcon; }
    const std::shared_ptr<Sprite>& TrackLeagueSprite() const { return m_TrackLigSprite; }
    const std::string& SceneName() const { return m_SceneName; }
    const Prefab<>& GameController() const { return m_GameController; }
    int LapsCount() const { return m_LapsCount; }
    int AIsCount() const { return m_AIsCount; }
    const std::shared_ptr<::RegimeSettings>& RegimeSettings() const { return m_RegimeSettings; }
    float MoneyForFirstPlace() const { return m_MoneyForFirstPlace; }

    DECLARE_RECORD(TrackPreset)
};
