/*
 * Shows a difficulty as a coloured word or a needle's angle, using its number as the index for
 * both.
 */
#include "menu/widgets/DifficultyGauge.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace {

constexpr std::array Words{"Very Easy", "Easy", "Medium", "Hard", "Very Hard"};
constexpr float DegreesPerDifficulty = -45;
constexpr float TurnSeconds = 1;

} // namespace

void DifficultyGauge::WriteWord(StageDifficulty difficulty, Label& label, const std::vector<Color>& colors)
{
    // A negative number turns into a huge unsigned one, so the single check below rejects both
    // ends.
    const auto index = size_t(difficulty);
    if (index >= Words.size())
        return;
    label.SetText(Words[index]);
    label.SetColor(colors.at(index));
}

void DifficultyGauge::TurnNeedle(StageDifficulty difficulty, Ref<Object> needle)
{
    const auto index = size_t(difficulty);
    if (index >= Words.size())
        return;
    Tween::Kill(needle);
    // Index 0 points to 0 degrees and index 3, "Hard", to -135.
    Tween::LocalRotate(needle, {0, 0, DegreesPerDifficulty * float(index)}, TurnSeconds, Turn::Beyond360);
}
