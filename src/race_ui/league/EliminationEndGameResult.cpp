#include "race_ui/league/EliminationEndGameResult.h"

REFLECT(EliminationEndGameResult)
