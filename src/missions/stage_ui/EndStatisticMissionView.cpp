/*
 * Registers the statistics line's fields with the engine by name.
 */
#include "missions/stage_ui/EndStatisticMissionView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(EndStatisticMissionView, FIELDS(MissionText, YourScoreText, checkBox, checkSuccess, checkFail))
