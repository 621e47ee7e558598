#pragma once

#include "engine/scene/Component.h"

class BetSelectTab;

/// The warning in the qualifying tab that the entry coins are short, with another qualifying run for an advert.
class AdWarning : public Component {
    COMPONENT(AdWarning, Component)

public:
    void OnPressedAccept();
    void OnPressedCancel();

    Ref<BetSelectTab> BetSelectTab;

private:
    void OnEnable() override;
};
