#include "tutorial/DirectionInstructionPanel.h"

REFLECT(DirectionInstructionPanel)
