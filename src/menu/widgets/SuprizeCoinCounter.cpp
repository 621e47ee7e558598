/*
 * Splits a number of seconds over separate hour, minute and second labels.
 */
#include "menu/widgets/SuprizeCoinCounter.h"

#include "engine/base/DateTime.h"
#include "engine/ui/Label.h"

REFLECT(SuprizeCoinCounter, FIELDS(hour, minute, second))

void SuprizeCoinCounter::FormatToSecond(int totalSecond)
{
    // 3725 seconds show as 01, 02 and 05.
    const TimeSpan span = TimeSpan::FromSeconds(totalSecond);
    hour->SetText(span.ToString("hh"));
    minute->SetText(span.ToString("mm"));
    second->SetText(span.ToString("ss"));
}
