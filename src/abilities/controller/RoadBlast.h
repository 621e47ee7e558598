#pragma once

#include "engine/scene/Component.h"

class Effectables;

/// What a shock wave, a mine or a missile does to traffic.
namespace RoadBlast {

enum class PushAt { Origin, CenterOfMass };

/// What a sphere touches as it rises by its own radius from `center`, one entry for each collider.
std::vector<Ref<Effectables>> Cast(const Object& center, float radius);
/// Knocks those out and throws them up and away, with an impulse that fades from `strength` to nothing at `radius`.
void Push(const Object& center, float radius, float strength, PushAt at);

} // namespace RoadBlast
