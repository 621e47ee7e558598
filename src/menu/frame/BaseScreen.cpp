/*
 * Registers the abstract base of the tabs, with no fields.
 */
#include "menu/frame/BaseScreen.h"

REFLECT(BaseScreen)
