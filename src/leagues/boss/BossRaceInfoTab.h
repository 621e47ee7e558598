#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The race set-up's word on a boss race that can be run: the boss, the track and its laps.
class BossRaceInfoTab : public Component {
    COMPONENT(BossRaceInfoTab, Component)

public:
    void SetBossRaceInfoTab();

    Ref<Image> bossCharacterImage;
    Ref<Label> bossNameText;
    Ref<Label> trackNameText;
    Ref<Label> lapCountText;

private:
    void OnEnable() override { SetBossRaceInfoTab(); }
};
