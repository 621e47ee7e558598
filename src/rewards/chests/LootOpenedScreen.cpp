#include "rewards/chests/LootOpenedScreen.h"

REFLECT(LootOpenedScreen)
