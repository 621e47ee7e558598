/*
 * Lists Point and its field initialLine for the engine's reflection.
 */
#include "race/spawn/Point.h"

REFLECT(Point, FIELDS(initialLine))
