#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A free perfect launch for an ad, offered before a race.
class GetYourPerfectLaunch : public Component {
    COMPONENT(GetYourPerfectLaunch, Component)

public:
    static constexpr const char* Path = "Popups/MenuScenePopups/GetYourPerfectLaunch";

    void OnPressedWatch();
    /// The gift claim, the race answer and a tap on the popup.
    void OnPressedClaim();
    void OnPressedShop();

    Ref<Object> collectableGiftMessagePopup;
    Ref<Object> shopButton;
    Event<> PressedGiftClaim;

private:
    void HandleReward();
};
