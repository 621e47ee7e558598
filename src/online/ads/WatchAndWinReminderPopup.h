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
    /// Pays slot `slot` of `record` straight from the reminder, marks it given and queues the claim's notice; a slot
    /// the store already holds as given pays nothing. Nothing in the game's own flow calls it.
    void GiveRewardData(size_t slot, WatchAndWinDatas record);

    std::vector<Ref<WatchAndWinReminderRibbon>> watchAndWinReminderRibbons;
    WatchAndWinDatas watchAndWinDatas;

private:
    void OnEnable() override;

    bool passedOn = false;
};
