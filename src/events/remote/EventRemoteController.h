#pragma once

/// The live events' remote data, which the start-up starts once the title data is in.
class EventRemoteController {
public:
    /// Starts the live events; they come with the events screen.
    static void InitiliazeRemoteData();
};
