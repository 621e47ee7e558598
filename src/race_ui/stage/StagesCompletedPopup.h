#pragma once

#include "engine/scene/Component.h"

class Label;

/// A small summary of a run of stages. Whoever opens it fills the labels.
class StagesCompletedPopup : public Component {
    COMPONENT(StagesCompletedPopup, Component)

public:
    /// Ends the rows' entrance at once and offers the way on.
    void OnPressedPassStatsButton();
    void HandlePressedPass() { OnPressedPass.SafeInvoke(); }

    Event<> OnPressedPass;

    Ref<Label> ExplodedCarCountText;
    Ref<Label> OvertakeCountText;
    Ref<Label> NearmissCountText;

private:
    Ref<Object> touchToContinueText;
    Ref<Object> passButton;
};
