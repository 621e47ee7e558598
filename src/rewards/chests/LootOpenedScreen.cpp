#include "rewards/chests/LootOpenedScreen.h"

REFLECT(LootOpenedScreen)

void LootOpenedScreen::SetLootOpenedScreen(const LootData& chest)
{
    lootData = chest;
}

void LootOpenedScreen::OnDisable()
{
    dontSkipNewMessage = false;
}
