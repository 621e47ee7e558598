#pragma once

#include <functional>
#include <string>

/// The guide's notices in the menu. Until the guide's own view lands, a notice counts as shown and read at once.
class RuzoveNotificationManager {
public:
    /// Runs once the notice shown has been read.
    inline static std::function<void()> completed;

    /// After `delay` seconds of real time, marks the notice as shown and runs `completed`.
    static void ShowWithDelay(const std::string& notificationId, float delay);
};
