#pragma once

/// The chest earned with every tenth race. Its switches decide how a finished race is announced.
class RaceChest {
public:
    inline static bool DontSendNotification = false;
    /// In front of whatever else is queued.
    inline static bool AddFirstMessage = false;
};
