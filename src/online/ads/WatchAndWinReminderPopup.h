#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/scene/Component.h"

class WatchAndWinReminderRibbon;

/// Reminds the player that watch-and-win slots wait. With the whole row of four it hands straight over to the
/// watch-and-win popup, without waiting for a press.
class WatchAndWinReminderPopup : public Component {
    COMPONENT(WatchAndWinReminderPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/WatchAndWinReminderPopup";
    static constexpr size_t SlotCount = 4;

    void OnPressedWatch();
    void OnPressedClose();

    std::vector<Ref<WatchAndWinReminderRibbon>> watchAndWinReminderRibbons;
    WatchAndWinDatas watchAndWinDatas;

private:
    void OnEnable() override;

    bool passedOn = false;
};
