#pragma once

class Object;
struct CarPreset;
struct CarSkin;
struct PlayerCarData;

/// A menu model of a car made to stand and be looked at, in a skin and the record's paint.
namespace ShowroomCarLooks {

/// Nothing on it drives, collides or runs: only what draws stays on.
void MakeStill(Object& model);
/// Replaces the body under the model's "CarSkinParent" with the skin's, painted as the record has it when the skin
/// takes paint.
void Dress(Object& model, const CarPreset& preset, const CarSkin& skin, const PlayerCarData& record);

} // namespace ShowroomCarLooks
