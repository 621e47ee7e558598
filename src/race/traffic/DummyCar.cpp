#include "race/traffic/DummyCar.h"

REFLECT(DummyCar)
