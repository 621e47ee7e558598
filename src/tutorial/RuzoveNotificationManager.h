#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>

class Image;
class RuzoveNotificationPopup;

/// Plays the guide's one-time notices in the menu: a short conversation of speech bubbles that stops the game and
/// ends with a tap. Each notice is recorded as shown when it starts, so that its feature can leave it out next time.
///
/// A caller that waits for the end checks `PlayerProfile::IsRuzoveCompletedNotification` first, then sets `completed`
/// and calls `ShowWithDelay`.
class RuzoveNotificationManager : public Component {
    COMPONENT(RuzoveNotificationManager, Component)

public:
    /// The manager of the loaded scenes; empty outside the menu.
    static Ref<RuzoveNotificationManager> Instance();

    /// Runs once, after the next notice ends or is not found; it is cleared before it runs, so that a later notice
    /// never runs an earlier caller's continuation.
    inline static std::function<void()> completed;

    /// Blocks the screen at once and plays the notice after `delay` seconds of game time. Without a manager, or without
    /// a notice of that id, only `completed` runs.
    static void ShowWithDelay(const std::string& notificationId, float delay);
    void ShowNotification(const std::string& notificationId);
    void PassNotification(const std::string& notificationId);
    void HandleCompletedNotification(Ref<RuzoveNotificationPopup> ruzoveNotificationPopup);

    Prefab<RuzoveNotificationPopup> ruzoveNotificationPopupPrefab;
    /// Keeps presses off the screen while a notice is due or plays.
    Ref<Image> mask;

private:
    void OnWake() override;
    static void RunCompleted();

    inline static Ref<RuzoveNotificationManager> instance;
};
