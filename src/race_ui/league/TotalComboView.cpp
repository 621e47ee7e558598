#include "race_ui/league/TotalComboView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

REFLECT(TotalComboView, FIELDS(scoreText))

void TotalComboView::InitTotalComboView(int currentScore)
{
    total = currentScore;
    scoreText->SetText(std::to_string(total));
}

void TotalComboView::UpdateScoreText(int extraValue)
{
    constexpr float CountTime = 0.2f;
    Tween::Kill(scoreText);
    Tween::Counter(scoreText, total, total + extraValue, CountTime);
    total += extraValue;
}
