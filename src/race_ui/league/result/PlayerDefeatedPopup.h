#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A boss race's result when the player is out: it bounces in, and after a moment says it is done.
class PlayerDefeatedPopup : public Component {
    COMPONENT(PlayerDefeatedPopup, Component)

public:
    static constexpr float PopTime = 1;
    static constexpr float CompletedWait = 2;

    Event<> OnShowCompleted;

    /// Everything it shows is authored.
    void SetPlayerDefeated() {}

    Ref<Object> newBG;

private:
    void OnEnable() override;
    Routine Show();

    RoutineHandle showCoroutine;
};
