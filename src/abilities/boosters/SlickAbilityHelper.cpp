#include "abilities/boosters/SlickAbilityHelper.h"

REFLECT(SlickAbilityHelper)
