#include "abilities/boosters/ShockmineHelper.h"

REFLECT(ShockmineHelper)
