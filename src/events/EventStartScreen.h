#pragma once

#include "menu/frame/BaseScreen.h"

#include <memory>
#include <string>

struct LeagueData;

/// The start tab of a live event: its league, car, track and boosters. Until the events come, only what the showroom
/// hands back to it.
class EventStartScreen : public BaseScreen {
    COMPONENT(EventStartScreen, BaseScreen)

public:
    /// The showroom was opened from here to choose the event's car; it clears this when it returns.
    inline static bool goShowRoom = false;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Events; }

    /// Makes the car the event league's car and shows it; without an event to enter that is a fault.
    void SetNewCarOnEvent(const std::string& currentId);

    /// The league of the event being entered, set when the tab is filled for an event.
    std::shared_ptr<LeagueData> targetLeague;
};
