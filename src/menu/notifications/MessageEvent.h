#pragma once

#include <memory>
#include <string_view>

class NotifyPopupController;

/// Something that the league menu has to tell the player. Each kind is a subclass: the notification popup takes it
/// out of the queue and lets it open its view, which passes on to the next when it closes.
struct MessageEvent : std::enable_shared_from_this<MessageEvent> {
    virtual ~MessageEvent() = default;

    /// Whether the kind would suit the screen now. The popup never asks; a deferring kind asks the others.
    bool IsReadyToShow() const { return CanShow(); }
    virtual bool CanShow() const = 0;
    /// Called once the popup has taken this out of the queue and hidden the play button. Views go under the popup.
    virtual void ImplementMessage(NotifyPopupController& notifyPopup) = 0;

    /// Set when a collectable kind has been presented.
    bool completed = false;

protected:
    // The tests that the kinds' CanShow use.

    /// The menu's current tab is the play tab.
    static bool OnPlayTab();
    static bool OnRaceSetupTab();
    /// A gift that must not wait, or the play, shop or lucky-wheel tab.
    static bool OnGiftTab(bool dontPassNextMessage);
    /// The play tab is both shown and current.
    static bool OnTrophyTab();
};

/// The two operations of a kind, declared in its class and defined where its view is known.
#define MESSAGE_KIND                                                                                                   \
    bool CanShow() const override;                                                                                     \
    void ImplementMessage(NotifyPopupController& notifyPopup) override;

/// Marks the kinds that wait for the automatic collection and never open the popup.
struct ICollectableMessages {};
