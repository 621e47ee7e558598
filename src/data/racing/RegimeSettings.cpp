/*
 * Supplies a regime's physics settings, with defaults for those not authored, and keeps its car
 * list free of null entries.
 */
#include "data/racing/RegimeSettings.h"

#include "data/cars/CarPreset.h"
#include "data/racing/TrackPreset.h"
#include "vehicles/physics/CarDriftConfig.h"
#include "vehicles/physics/TunedWheelColliderConfig.h"

DEFINE_RECORD(RegimeSettings, regimeId, regimeName, m_RegimeCaption, IsHaveNextRegime, NextRegimeId, m_RegimeSceneName,
              RegimeTracks, m_AvailableCars, defaultCarRegimeSelectID, m_AiConfog, m_CarDriftConfig,
              m_FrontWheelsConfig, m_RearWheelsConfig)

CarDriftConfig RegimeSettings::CarDriftConfig() const
{
    // The leading :: is needed because the method hides the type of the same name inside the
    // class. The caller gets a copy, so changing it leaves the shared settings alone.
    return m_CarDriftConfig ? *m_CarDriftConfig : ::CarDriftConfig{};
}

TunedWheelColliderConfig RegimeSettings::FrontWheelsConfig() const
{
    return m_FrontWheelsConfig ? *m_FrontWheelsConfig : TunedWheelColliderConfig{};
}

TunedWheelColliderConfig RegimeSettings::RearWheelsConfig() const
{
    return m_RearWheelsConfig ? *m_RearWheelsConfig : TunedWheelColliderConfig{};
}

const std::vector<std::shared_ptr<CarPreset>>& RegimeSettings::AvailableCars()
{
    // Null entries are dropped on reading too, since the list can be filled without
    // AddAvailableCar. This is why the method cannot be const.
    std::erase(m_AvailableCars, nullptr);
    return m_AvailableCars;
}

void RegimeSettings::AddAvailableCar(std::shared_ptr<CarPreset> car)
{
    m_AvailableCars.push_back(std::move(car));
    std::erase(m_AvailableCars, nullptr);
}
