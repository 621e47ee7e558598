#pragma once

#include "engine/scene/Component.h"

/// The host of the short overlays around ads, kept across scenes once it has woken. Here it covers the menu for its
/// first second, so that a press meant for the screen before does not land on it.
class AdBanner : public Component {
    COMPONENT(AdBanner, Component)

public:
    static constexpr const char* SecureMainPath = "Popups/SecureMain";
    /// Game time.
    static constexpr float SecureMainSeconds = 1;

    /// The host, or the first among the loaded scenes; never one made for the asking. A destroyed host counts as none.
    static Ref<AdBanner> Instance();

    /// The cover over the menu, gone after a second.
    void SecureMainMenu();

private:
    void OnWake() override;

    inline static Ref<AdBanner> instance;
};
