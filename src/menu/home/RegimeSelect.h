#pragma once

/// The league carousel of the menu's home screen.
class RegimeSelect {
public:
    /// The welcome car has been offered in this run.
    inline static bool welcomeMessageAdded = false;
    /// Set when the rating request is first made.
    inline static bool playButtonPressedAfter = false;
};
