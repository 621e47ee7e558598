#include "garage/league/LeagueRarityColors.h"

#include "data/cars/CarEnums.h"

namespace {

constexpr Color Byte(int r, int g, int b)
{
    return {float(r) / 255, float(g) / 255, float(b) / 255, 1};
}

} // namespace

Color LeagueRarityColor(int rarity)
{
    switch (CarRarity(rarity)) {
    case CarRarity::Common: return Byte(0x9A, 0xA7, 0xB8);
    case CarRarity::Rare: return Byte(0x3B, 0x9D, 0xFF);
    case CarRarity::Epic: return Byte(0xB4, 0x5C, 0xFF);
    default: return Byte(0xFF, 0xB0, 0x20);
    }
}
