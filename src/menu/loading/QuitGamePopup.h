#pragma once

#include "engine/scene/Component.h"

/// Asks before a league race is left. Leaving goes through the interstitial scene, without an advert, and the memory
/// scene to the menu; nothing of the race is booked.
class QuitGamePopup : public Component {
    COMPONENT(QuitGamePopup, Component)

public:
    /// Raised as the player leaves, before the scenes change.
    inline static Event<> OnQuitMenu;

    void OnPressedQuit();
    void OnPressedCancel();

    /// The road back to the menu that every exit of a league race takes: the interstitial scene, showing an advert
    /// when asked, then the memory scene.
    static void LeaveThroughInterstitial(bool showAd);
};
