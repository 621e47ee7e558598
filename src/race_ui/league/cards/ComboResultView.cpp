#include "race_ui/league/cards/ComboResultView.h"

REFLECT(ComboResultView)

int ComboResultView::GetCoinCross(int raceCount, int racerScore)
{
    static constexpr std::array oneRace{15, 25, 35, 50};
    static constexpr std::array series{25, 50, 100, 150};
    const auto& steps = raceCount <= 1 ? oneRace : series;
    return 1 + int(std::ranges::count_if(steps, [&](int step) { return racerScore >= step; }));
}

void ComboResultView::SetComboResultView(int, int, int, std::function<void()> completed)
{
    if (completed)
        completed();
}
