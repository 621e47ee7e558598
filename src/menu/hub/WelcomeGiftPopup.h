#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// Gives the coins for a first upgrade after the onboarding stages, and hands over to the garage lesson.
class WelcomeGiftPopup : public Component {
    COMPONENT(WelcomeGiftPopup, Component)

public:
    void OnPressedClaim();

    /// From the gift's showing to the end of the garage lesson.
    inline static bool InOnboarding = false;

private:
    void OnEnable() override;
    Routine HandOverToLesson();

    Ref<Button> claimButton;
    Ref<Label> coinAmount;
    Ref<Object> HandPanel;
    /// Hidden by the claim.
    std::vector<Ref<Object>> objects;
    Ref<Object> moneyAnimIcon;
};
