#pragma once

#include "engine/scene/Component.h"

class PlayerEmojiTab;

/// The league race's panel: the standings, the race's statistics and the player's emoji tab.
class RacePanelUI : public Component {
    COMPONENT(RacePanelUI, Component)

public:
    /// Perks have no indicators over the cars.
    void SetPerkIndicators() {}
    /// The name plates of every race car; the race start calls it once the camera has its view.
    void SetBossIndicators();
    void SetPlayerEmojiType();

    Ref<Object> InGameStatistics;
    Ref<PlayerEmojiTab> playerEmojiTab;

private:
    void OnStart() override;
};
