#include "rewards/cards/LootCountableBoosterView.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/LootData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(LootCountableBoosterView, FIELDS(collectedAmount, boosterName, boosterView))

void LootCountableBoosterView::OnWake()
{
    CollectAnimations(yoyoAnimation, animations, Hidden::Include);
}

void LootCountableBoosterView::SetLootCountableBoosterView(const BoosterPreset& boosterPreset, int, int countedAmount)
{
    collectedAmount->SetText("+ " + std::to_string(countedAmount));
    boosterView->SetSprite(boosterPreset.abilitySprite);
}

void LootCountableBoosterView::SetLootCountableBoosterView(const LootObject& lootObject, int)
{
    const auto preset = GameData::FindBooster(lootObject.collectableId);
    if (!preset)
        throw std::runtime_error("there is no booster " + lootObject.collectableId);
    SetLootCountableBoosterView(*preset, 0, lootObject.collectAmount);
    RequestBoosterTitle(preset->AbilityName, boosterName);
}
