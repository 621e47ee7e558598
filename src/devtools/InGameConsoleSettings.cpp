/*
 * Applies the flag asset to its object once, on waking.
 */
#include "devtools/InGameConsoleSettings.h"

REFLECT(InGameConsoleSettings, OPTIONAL(inGameConsole))

void InGameConsoleSettings::OnWake()
{
    if (inGameConsole)
        GetObject()->SetActive(inGameConsole->active);
}
