/*
 * Turns a prize into up to three visible parts with their amounts and a chest picture, and loads a
 * sprite by its name under "Sprites/".
 */
#include "menu/tournament/PrizeRibbon.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tournaments/TournamentRecords.h"

REFLECT(PrizeRibbon, FIELDS(coin, diamond, loot), OPTIONAL(nothing))

namespace {

void ShowAmount(const Ref<Object>& part, int amount)
{
    // Zero and negative amounts hide the part and leave its old label text alone.
    part->SetActive(amount > 0);
    if (amount > 0)
        if (const auto label = part->GetComponentInChildren<Label>(Hidden::Include))
            label->SetText(std::to_string(amount));
}

} // namespace

void PrizeRibbon::SetPrizes(const Prize& prize)
{
    ShowAmount(coin, prize.coinAmount);
    ShowAmount(diamond, prize.diamoundAmount);
    ShowAmount(loot, prize.lootAmount);
    if (prize.lootAmount > 0)
        if (const auto image = loot->GetComponentInChildren<Image>(Hidden::Include))
            image->SetSprite(GameData::GetChestSprite(prize.lootType));
    // The part is optional, so a ribbon without it just shows no parts when the prize is empty.
    if (nothing)
        nothing->SetActive(prize.coinAmount <= 0 && prize.diamoundAmount <= 0 && prize.lootAmount <= 0);
}

std::shared_ptr<Sprite> PrizeRibbon::GetCarBgSprite(const std::string& carRarirty)
{
    return Assets::Load<Sprite>("Sprites/" + carRarirty);
}
