#include "race_ui/league/RacePanelUI.h"

REFLECT(RacePanelUI)
