#pragma once

#include "engine/scene/Component.h"

class Label;
enum class StageDifficulty;

/// How the hub and a mission's tab show a stage's difficulty. The remote stage list may hold any number, and one that
/// is no difficulty changes nothing.
namespace DifficultyGauge {

/// `colors` holds one for each difficulty.
void WriteWord(StageDifficulty difficulty, Label& label, const std::vector<Color>& colors);
void TurnNeedle(StageDifficulty difficulty, Ref<Object> needle);

} // namespace DifficultyGauge
