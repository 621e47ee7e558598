/*
 * Moves one marker per car along a strip each late frame, to the car's share of the race times the
 * strip's width. Nothing happens until the game controller reports its race entity ready; from
 * then on each frame first adds markers for newly listed cars, then places them. The dictionary
 * from car record to marker is the shared state, and HideMarker switches an entry's object off
 * without removing the entry.
 */
#include "race_ui/league/TrackLine.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/PositioningSystem.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(TrackLine, FIELDS(strip, raceImagePrefabs), OPTIONAL(finishLine, opponentColor, playerColor))

std::shared_ptr<RaceEntity> TrackLine::RaceEntity() const
{
    return GameController::RaceEntity;
}

void TrackLine::OnStart()
{
    raceImagePrefabs->SetActive(false);
}

float TrackLine::RaceShare(const CarStatistic& statistic)
{
    if (statistic.IsFinished())
        return 1;
    // A lap count below 1 is taken as 1, and a length of 0 gives share 0 instead of a division by
    // zero. With 2 laps of 1000 and 500 driven, the share is 0.25.
    const float length = statistic.PositioningCar->LapLength() * float(std::max(PositioningSystem::LapsCount, 1));
    return length > 0 ? Math::Clamp01(statistic.PositioningCar->GetSafeResetDistance() / length) : 0;
}

// Every car has its marker from the moment the standings are filled, so that an eliminated car's can be hidden.
void TrackLine::AddMarkers()
{
    for (const std::shared_ptr<CarStatistic>& record : RaceEntity()->CarsStatistics) {
        // A record keeps its entry after HideMarker, so a hidden marker is not made a second time.
        if (sortOnMapDictionary.Contains(record))
            continue;
        const Ref<Image> marker = Instantiate(raceImagePrefabs, strip);
        const bool isPlayer = record->Car == GameController::PlayerCar();
        marker->SetColor(isPlayer ? playerColor : opponentColor);
        marker->SetActive(true);
        // The player's marker rides over the rest.
        if (isPlayer)
            marker->GetObject()->SetAsLastSibling();
        sortOnMapDictionary[record] = marker->GetObject();
    }
}

void TrackLine::OnLateFrame()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->IsInitRaceEntity || !RaceEntity())
        return;
    AddMarkers();
    const float width = RectOf(strip)->Size().x;
    for (const auto& [record, marker] : sortOnMapDictionary) {
        if (!marker)
            continue;
        const Ref<RectLayout> rect = RectOf(marker);
        rect->SetAnchoredPosition({RaceShare(*record) * width, rect->AnchoredPosition().y});
    }
}

void TrackLine::HideMarker(const std::shared_ptr<CarStatistic>& statistic)
{
    if (const Ref<Object>* marker = sortOnMapDictionary.Find(statistic); marker && *marker)
        (*marker)->SetActive(false);
}
