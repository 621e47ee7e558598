#include "race_ui/league/TrackLine.h"

REFLECT(TrackLine)

void TrackLine::HideMarker(const std::shared_ptr<CarStatistic>& statistic)
{
    if (const Ref<Object>* marker = sortOnMapDictionary.Find(statistic); marker && *marker)
        (*marker)->SetActive(false);
}
