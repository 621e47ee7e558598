#pragma once

#include "engine/scene/Template.h"

class RoadPart;
struct CityScriptableObject;

/// The straight road of a league track: the city's parts laid end to end, from behind the grid to the run-off after the
/// last lap, in the order the endless road would lay them. Only the stretch around the cars is shown.
class LeagueRoad : public Component {
    COMPONENT(LeagueRoad, Component)

public:
    /// Metres of road behind the start line, under the grid and the camera.
    static constexpr float Behind = 200;
    /// Shown beyond the foremost car: the camera sees no further.
    static constexpr float ShownAhead = 700;
    /// Shown behind the last car, for the camera and the rear mirror.
    static constexpr float ShownBehind = 150;

    /// Lays parts from `Behind` before z 0 until they reach `end`.
    void Lay(const CityScriptableObject& city, float end);
    /// Shows the parts that reach into the stretch from `rear` - `ShownBehind` to `front` + `ShownAhead`.
    void ShowAround(float rear, float front);
    /// Where the last part ends.
    float End() const;

    /// From the rear.
    std::vector<Ref<RoadPart>> parts;

private:
    Prefab<RoadPart> NextTemplate(const std::vector<Prefab<RoadPart>>& ordinary,
                                  const std::vector<Prefab<RoadPart>>& special);

    Ref<RoadPart> front;
    int ordinarySinceRun = 0;
    int leftInRun = 0;
};
