#include "vehicles/sound/CarSoundController.h"

REFLECT(CarSoundController)
