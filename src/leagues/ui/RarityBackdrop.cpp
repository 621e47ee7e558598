#include "leagues/ui/RarityBackdrop.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"

#include <array>

std::shared_ptr<Sprite> RarityBackdrop(int rarity)
{
    // The pictures are named as the rarities are, not as the labels show them.
    static constexpr std::array<const char*, 4> Names{"Common", "Rare", "Epic", "Legend"};
    return GameData::GetRaritySpritesWithName(Names.at(size_t(std::clamp(rarity, 0, int(Names.size()) - 1))));
}
