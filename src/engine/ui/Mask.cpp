/*
 * Registers the mask for reflection, with padding as its listed field.
 */
#include "engine/ui/Mask.h"

REFLECT(Mask, FIELDS(padding))
