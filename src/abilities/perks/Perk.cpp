#include "abilities/perks/Perk.h"

REFLECT(Perk)
