/*
 * Registers the health bar's two widgets and runs no logic.
 */
#include "race_ui/stage/PlayerHealtView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(PlayerHealtView, FIELDS(fillImage, HealthPercentage))
