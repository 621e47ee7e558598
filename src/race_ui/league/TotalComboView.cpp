/*
 * Keeps a running combo score and animates its label. `total` holds the true score at once, while
 * the label catches up through a tween. At the end MakeValueTextHere sends a copy of the label to
 * a target, counts the original down to zero and then reports back.
 */
#include "race_ui/league/TotalComboView.h"

#include "core/util/Numbers.h"
#include "engine/base/Text.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

REFLECT(TotalComboView, FIELDS(scoreText), OPTIONAL(infoParent), HANDLERS(OnPressedInfoButton))

void TotalComboView::InitTotalComboView(int currentScore)
{
    total = currentScore;
    scoreText->SetText(std::to_string(total));
}

void TotalComboView::UpdateScoreText(int extraValue)
{
    constexpr float CountTime = 0.2f;
    // A count still running would go on writing its own values to the same label.
    Tween::Kill(scoreText);
    Tween::Float(scoreText, float(total), float(total + extraValue), CountTime,
                 [this](float value) { scoreText->SetText(WithThousands(int(value))); });
    // Changed only after the tween has taken the old value as its start: 1000 plus 500 counts from
    // 1000 to 1500.
    total += extraValue;
}

void TotalComboView::MakeValueTextHere(Ref<Object> target, std::function<void()> completed)
{
    constexpr float FlightTime = 0.4f;
    constexpr float CountDownTime = 1;
    std::string digits = scoreText->Text();
    // The label may hold separators from WithThousands: "1,250" has to become 1250 before it is
    // parsed.
    std::erase(digits, ',');
    const int shown = Text::ParseInt(digits).value_or(0);
    if (shown == 0 || !target) {
        // With nothing to count or nowhere to fly, the caller is still told at once, so it doesn't
        // wait for an animation that never starts.
        if (completed)
            completed();
        return;
    }
    // The copy stays where it lands; the tally hides the whole view right after.
    const Ref<Label> copy = Instantiate(scoreText, Placement(GetObject()));
    Tween::Move(copy, target->Position(), FlightTime).OnComplete(copy, [this, shown, completed] {
        Tween::Float(scoreText, float(shown), 0, CountDownTime, [this](float value) {
            scoreText->SetText(WithThousands(int(value)));
        }).OnComplete(scoreText, [completed] {
            if (completed)
                completed();
        });
    });
}

void TotalComboView::OnPressedInfoButton()
{
    StartRoutine(ShowInfo());
}

Routine TotalComboView::ShowInfo()
{
    co_await Seconds(0.1f);
    if (infoParent)
        infoParent->SetActive(true);
    co_await Seconds(2);
    if (infoParent)
        infoParent->SetActive(false);
}
