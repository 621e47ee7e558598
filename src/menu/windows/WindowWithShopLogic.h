#pragma once

#include "menu/windows/Window.h"

class Button;
class Label;
struct LockedContent;

/// How the select button looks in one state of the content, and what it says.
struct ButtonState {
    Color color = Colors::White;
    std::string ButtonStr;
    RECORD(ButtonState, color, ButtonStr)
};

/// A window whose button selects a car or a track, or buys it first while it is locked.
class WindowWithShopLogic : public WindowWithShowHideAnimators {
    COMPONENT(WindowWithShopLogic, WindowWithShowHideAnimators)

public:
    virtual void OnSelect() {}
    void RefreshButtonState(const LockedContent& lockContent);

    Ref<Object> LockedHolder;
    Ref<Object> PriceHolder;
    Ref<Label> PriceText;
    Ref<Object> CompleteTrackHolder;
    Ref<Label> CompleteTrackText;
    ButtonState UnlockedState{Colors::White, "SELECT"};
    ButtonState MoneyLockState{Colors::White, "BUY"};
    ButtonState TrackLockState{Colors::White, "LOCKED"};
    Ref<Button> SelectButton;
    Ref<Label> ButtonText;

private:
    void Apply(const ButtonState& state, Action action);
};
