#include "data/cars/CarPosibilities.h"

#include "data/racing/RegimeSettings.h"

namespace {

CarPosibilities::Odds OddsOf(const PosibilityGap& band)
{
    using enum CarRarity;
    return {{Common, band.common}, {Rare, band.rare}, {Epic, band.epic}, {Legend, band.legend}};
}

CarPosibilities::Odds OddsAt(const std::vector<PosibilityGap>& bands, int level)
{
    for (const PosibilityGap& band : bands)
        if (band.maxLevel >= level || &band == &bands.back())
            return OddsOf(band);
    return {};
}

} // namespace

CarPosibilities::Odds CarPosibilities::GetLootsPosibilitiesDictionary(int playerLevel,
                                                                      const RegimeSettings& regime) const
{
    const auto group = std::ranges::find(gapsList, regime.regimeName, &GapGrup::regimeName);
    if (group == gapsList.end() || group->lootPosibilityGap.empty())
        return {};
    const std::vector<PosibilityGap>& bands = group->lootPosibilityGap;
    return playerLevel < bands.front().minLevel ? OddsOf({}) : OddsAt(bands, playerLevel);
}

CarPosibilities::Odds CarPosibilities::GetOpponentPosibilitiesDictionary(int playerLevel,
                                                                         const RegimeSettings& regime) const
{
    const auto group = std::ranges::find(gapsList, regime.regimeName, &GapGrup::regimeName);
    return group == gapsList.end() ? Odds{} : OddsAt(group->opponentPosibilityGap, playerLevel);
}
