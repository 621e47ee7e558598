#include "race_ui/league/RaceRatingOfPlayersUI.h"

REFLECT(RaceRatingOfPlayersUI)
