#include "race/traffic/DummyTraficController.h"

REFLECT(DummyTraficController)
