#include "race/road/WaypointCircuit.h"

REFLECT(WaypointCircuit)
