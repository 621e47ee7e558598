#include "abilities/CarAbilityController.h"

REFLECT(CarAbilityController)
