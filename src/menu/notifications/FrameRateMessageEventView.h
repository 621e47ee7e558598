#pragma once

#include "core/save/StoredValue.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "menu/notifications/MessageEvent.h"

class Image;
class Sprite;

/// Offers the choice between 30 and 60 frames a second.
struct FrameRateMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// The choice between 30 and 60 frames a second, which the league menu offers until it has been seen.
class FrameRateMessageEventView : public Component {
    COMPONENT(FrameRateMessageEventView, Component)

public:
    /// It has been queued in this run.
    inline static bool addedFrameRateMessage = false;

    static bool IsShowFrameRateMessage() { return seen.Get(); }
    static void SetIsShowFrameRateMessage(bool value) { seen.Set(value); }

    /// Marks the chosen rate, true for 30.
    void SetFrameRateButton(bool fps);
    /// Marks it and keeps it; true for 30.
    void FrameRateSet(bool fps);
    void ONPressedDone();

    Ref<Image> fps60Button;
    Ref<Image> fps30Button;
    Color buttonSelectedColor;
    std::shared_ptr<Sprite> greenBattery;
    std::shared_ptr<Sprite> redBattery;
    Ref<Image> batteryImage;

private:
    void OnEnable() override;

    static constexpr StoredFlag seen{"isFramteRateMessageShow"};
};
