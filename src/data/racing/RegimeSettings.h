/*
 * Describes a game mode as a record: its tracks and cars are shared pointers, its driver tuning is
 * held by value, and its physics settings are optional pointers read through methods that fill in
 * defaults. The drift variant adds scoring values to the same base.
 */
#pragma once

#include "data/SplitRecord.h"
#include "data/racing/AiConfig.h"
#include "engine/assets/Assets.h"

// Declaring these types is enough for the pointers and return types below. Code that calls the
// methods returning a config by value must include that config's own header.
struct CarDriftConfig;
struct CarPreset;
struct TrackPreset;
struct TunedWheelColliderConfig;

/// A game mode, with its own tracks, cars and driver tuning.
struct RegimeSettings : Asset {
    using AiConfig = ::AiConfig;

    std::string regimeId;
    std::string regimeName;
    std::string m_RegimeCaption;
    // Kept apart from NextRegimeId, so the two have to be set in step.
    bool IsHaveNextRegime = false;
    std::string NextRegimeId;
    /// The race interface's scene, which is added to the track's.
    std::string m_RegimeSceneName;
    std::vector<std::shared_ptr<TrackPreset>> RegimeTracks;
    // Read this through AvailableCars(), which removes null entries; direct access may meet them.
    std::vector<std::shared_ptr<CarPreset>> m_AvailableCars;
    std::string defaultCarRegimeSelectID;
    AiConfig m_AiConfog;
    // One that is not authored reads as a new record.
    std::shared_ptr<::CarDriftConfig> m_CarDriftConfig;
    // Null is allowed here, and FrontWheelsConfig() then returns a default config.
    std::shared_ptr<TunedWheelColliderConfig> m_FrontWheelsConfig;
    std::shared_ptr<TunedWheelColliderConfig> m_RearWheelsConfig;

    const std::string& RegimeId() const { return regimeId; }
    const std::string& RegimeSceneName() const { return m_RegimeSceneName; }
    const std::string& RegimeCaption() const { return m_RegimeCaption; }
    // Returns a reference into this regime, so it must not outlive it, unlike the configs below,
    // which are returned as copies.
    const AiConfig& GetAiConfig() const { return m_AiConfog; }
    ::CarDriftConfig CarDriftConfig() const;
    TunedWheelColliderConfig FrontWheelsConfig() const;
    TunedWheelColliderConfig RearWheelsConfig() const;

    // The reference is to the member itself: a later AddAvailableCar changes the list behind it
    // and may invalidate iterators, so do not add cars while looping over it.
    const std::vector<std::shared_ptr<CarPreset>>& AvailableCars();
    void AddAvailableCar(std::shared_ptr<CarPreset> car);

    // The field list stands in the .cpp, where the types only declared here are complete.
    DECLARE_RECORD(RegimeSettings)
};

/// A regime that scores drifts. Times are in seconds, angles in degrees.
struct DriftRegimeSettings : RegimeSettings {
    float m_WaitDriftTime = 1;
    float m_WaitEndDriftTime = 1;
    // The smallest angle must stay below the largest for the range to hold anything.
    float m_MinAngle = 10;
    float m_MaxAngle = 90;
    float m_MinSpeed = 20;
    float m_ScorePerMeter = 100;
    int m_MaxMultiplier = 5;
    float m_MinScoreForIncMultiplier = 2000;
    float m_MoneyForDriftMultiplier = 0.004f;

    float WaitDriftTime() const { return m_WaitDriftTime; }
    float WaitEndDriftTime() const { return m_WaitEndDriftTime; }
    float MinAngle() const { return m_MinAngle; }
    float MaxAngle() const { return m_MaxAngle; }
    float MinSpeed() const { return m_MinSpeed; }
    float ScorePerMeter() const { return m_ScorePerMeter; }
    int MaxMultiplier() const { return m_MaxMultiplier; }
    float MinScoreForIncMultiplier() const { return m_MinScoreForIncMultiplier; }
    float MoneyForDriftMultiplier() const { return m_MoneyForDriftMultiplier; }

    // Only the fields added here are listed; those of RegimeSettings come in through the base
    // named second. A new drift field has to be added to this list as well.
    DERIVED_RECORD(DriftRegimeSettings, RegimeSettings, m_WaitDriftTime, m_WaitEndDriftTime, m_MinAngle, m_MaxAngle,
                   m_MinSpeed, m_ScorePerMeter, m_MaxMultiplier, m_MinScoreForIncMultiplier, m_MoneyForDriftMultiplier)
};
