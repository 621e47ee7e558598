#pragma once

#include "engine/scene/Component.h"
#include "menu/notifications/NotifyController.h"

/// A fixed child of the notification popup that presents the queued coin and star notices one after another, then
/// shrinks the home screen's counters away and passes on.
class AutomaticCollectMessageEventPopup : public Component {
    COMPONENT(AutomaticCollectMessageEventPopup, Component)

public:
    /// Takes every coin and star notice out of the queue and starts presenting them.
    void SetCollectableNotify();

private:
    void OnEnable() override;
    Routine FireCollectableMessages(std::vector<NotifyController::Message> list);
    void Finish();
};
