/*
 * Registers the road piece for reflection, with its special-run data optional.
 */
#include "race/road/RoadPart.h"

REFLECT(RoadPart, FIELDS(roadPoints), OPTIONAL(isSpecificPiece, setIdOfSpecifPiece, midRoadPaths))
