#include "vehicles/camera/CameraShaker.h"

REFLECT(CameraShaker)
