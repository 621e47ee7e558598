#include "race/setup/WorldLoading.h"

#include "data/GameData.h"
#include "data/racing/RegimeSettings.h"

const std::shared_ptr<RegimeSettings>& WorldLoading::streetRegime()
{
    static const auto street = [] {
        for (const auto& regime : GameData::AllRegimes())
            if (regime->regimeId == GameData::StreetRegimeId)
                return regime;
        throw std::runtime_error("the balance has no street regime");
    }();
    return street;
}

const AiConfig& WorldLoading::AiConfig()
{
    return streetRegime()->GetAiConfig();
}
