/*
 * Registers the tap handler, whose body stands in the header.
 */
#include "race_ui/league/EmptyMessageBox.h"

REFLECT(EmptyMessageBox, HANDLERS(OnPressedBox))
