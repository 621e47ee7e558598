/*
 * Reflects the group's three settings and offers SetAlpha, which clamps to 0..1, as a handler.
 */
#include "engine/ui/CanvasGroup.h"

REFLECT(CanvasGroup, FIELDS(alpha, interactable, blocksRaycasts), HANDLERS(SetAlpha))
