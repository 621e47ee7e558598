#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

class CarStatistic;
class Image;
class RaceEntity;

/// The race's progress strip under the top bar: a marker for each car at its share of the race, the player's lit, and
/// the finish at the strip's right end.
class TrackLine : public Component {
    COMPONENT(TrackLine, Component)

public:
    std::shared_ptr<::RaceEntity> RaceEntity() const;
    /// Harmless for a car without a marker.
    void HideMarker(const std::shared_ptr<CarStatistic>& statistic);
    /// The share of the race that the car has driven, 0 to 1.
    static float RaceShare(const CarStatistic& statistic);

    /// The strip along which the markers run; its left edge is the start.
    Ref<Object> strip;
    Ref<Object> finishLine;
    /// A car's marker; copied under the strip for each car.
    Ref<Image> raceImagePrefabs;
    Color opponentColor{0.62f, 0.69f, 0.85f, 1};
    Color playerColor{1, 0.82f, 0.25f, 1};
    OrderedMap<std::shared_ptr<CarStatistic>, Ref<Object>> sortOnMapDictionary;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void AddMarkers();
};
