#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

class CarStatistic;

/// The holder of a league race's map.
class TrackLine : public Component {
    COMPONENT(TrackLine, Component)

public:
    /// Harmless for a car without a marker.
    void HideMarker(const std::shared_ptr<CarStatistic>& statistic);

    OrderedMap<std::shared_ptr<CarStatistic>, Ref<Object>> sortOnMapDictionary;
};
