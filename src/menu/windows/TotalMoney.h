#pragma once

#include "engine/scene/Component.h"

class Label;

/// The player's coins as "$N", shown only while a window of the kit is open over the main one.
class TotalMoney : public Component {
    COMPONENT(TotalMoney, Component)

public:
    void Show(int amount);

    Ref<Label> TotalMoneyText;

private:
    void OnStart() override;
    void OnFrame() override;
};
