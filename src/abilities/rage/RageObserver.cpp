#include "abilities/rage/RageObserver.h"

REFLECT(RageObserver)
