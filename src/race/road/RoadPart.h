#pragma once

#include "engine/scene/Template.h"

/// One piece of the endless road. Its first road point lies at its origin, and its last where the next piece begins.
class RoadPart : public Component {
    COMPONENT(RoadPart, Component)

public:
    Vec3 FirstPoint() const { return roadPoints.at(0)->Position(); }
    Vec3 LastPoint() const { return roadPoints.at(roadPoints.size() - 1)->Position(); }

    /// Whether it belongs to a special run: a themed stretch between ordinary pieces.
    bool isSpecificPiece = false;
    /// Shared by the pieces of one run.
    std::string setIdOfSpecifPiece;
    /// The first continues the run when no piece of it is idle.
    std::vector<Prefab<RoadPart>> midRoadPaths;
    std::vector<Ref<Object>> roadPoints;

    /// When the piece is recycled. Cleared whenever it is laid.
    Event<Ref<RoadPart>> OnRoadPathDestroyed;
};
