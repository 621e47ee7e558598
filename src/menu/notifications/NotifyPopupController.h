#pragma once

#include "engine/scene/Component.h"
#include "menu/notifications/NotifyController.h"

class AutomaticCollectMessageEventPopup;
class CoinGiftView;
class LootOpenedScreen;
class StarGiftView;
class XpGiftView;
class Image;

/// The menu's notification layer. When it is shown it lets the first queued notification that is not a coin or star
/// notice open its view; each view passes on when it closes, and the layer hides itself once nothing is left. While it
/// shows something the play-button panel is hidden, so that no race starts from behind it.
class NotifyPopupController : public Component {
    COMPONENT(NotifyPopupController, Component)

public:
    /// Hides the play-button panel, takes the message out of the queue and lets it open its view.
    void SetNonCollectableMessages(NotifyController::Message message);
    /// Ends a view's turn: destroys or hides its object (which may be empty), then shows the next notification or
    /// closes.
    void SkipNewNonCollectableMessage(Ref<Object> messageBox, bool destroy);
    /// A view's pass-on, through the popup above it; a view outside one is only destroyed or hidden.
    static void PassOn(Component& view, bool destroy);
    /// Hides the layer at once and leaves the queue and the play button as they are.
    void CloseLoudly();
    /// The dimming image behind the views. Views that bring their own switch it off while they show.
    void SetBackgroundEnabled(bool enabled);
    bool IsBackgroundEnabled() const;
    /// Shows or hides the play tab's play-button panel.
    void SetPlayButtonPanel(bool shown);

    // Fixed children that kinds show in place of a view of their own.
    Ref<AutomaticCollectMessageEventPopup> automaticCollectMessageEventPopup;
    Ref<::LootOpenedScreen> LootOpenedScreen;
    Ref<::CoinGiftView> CoinGiftView;
    Ref<::StarGiftView> StarGiftView;
    Ref<::XpGiftView> XpGiftView;

    /// A child of the play tab's play-button panel, which is what is hidden and shown.
    Ref<Object> playButton;
    /// The next pass-on closes the layer instead of showing what waits, and clears this.
    bool starterPackMessage = false;

private:
    void OnEnable() override;
    Ref<Image> Background() const;
};
