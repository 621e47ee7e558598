#pragma once

/// Something that the league menu has to tell the player. Each kind is a subclass.
struct MessageEvent {
    virtual ~MessageEvent() = default;

    /// Set when a collectable kind has been presented.
    bool completed = false;
};

/// Marks the kinds that wait for the automatic collection and never open the popup.
struct ICollectableMessages {};
