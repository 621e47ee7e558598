/*
 * Registers two components whose whole behaviour is in their header.
 */
#include "race_ui/stage/PlainViews.h"

REFLECT(DirectionButton)
REFLECT(GameCompletedPopup, HANDLERS(HandlePressedPass))
