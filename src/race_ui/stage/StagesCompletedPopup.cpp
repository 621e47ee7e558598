/*
 * Cuts the summary's entrance short, then shows the prompt and the pass button.
 */
#include "race_ui/stage/StagesCompletedPopup.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"

REFLECT(StagesCompletedPopup,
        FIELDS(ExplodedCarCountText, OvertakeCountText, NearmissCountText, touchToContinueText, passButton),
        HANDLERS(OnPressedPassStatsButton, HandlePressedPass))

void StagesCompletedPopup::OnPressedPassStatsButton()
{
    // The tweens are looked up on each label's parent, so a tween placed on the label itself would
    // not be completed here.
    for (const Ref<Label>& count : {ExplodedCarCountText, OvertakeCountText, NearmissCountText})
        for (const Ref<TweenAnimation>& entrance : count->GetObject()->Parent()->GetComponents<TweenAnimation>())
            entrance->Complete();
    touchToContinueText->SetActive(true);
    passButton->SetActive(true);
}
