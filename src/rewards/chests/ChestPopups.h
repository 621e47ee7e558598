#pragma once

#include "engine/scene/Component.h"
#include "rewards/chests/StarLoot.h"

#include <optional>

class Label;

/// The time left on the welcome chest's slot, and when it can be opened.
class WelcomeChestPopup : public Component {
    COMPONENT(WelcomeChestPopup, Component)

public:
    void SetLootData(const StarLoot& slot) { starLoot = slot; }
    void OnPressedClose();

    Ref<Label> reaminngTimeText;
    Ref<Label> bottomInfoText;
    std::optional<StarLoot> starLoot;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// The one-time warning that all four star-chest slots are full. It goes away with its object.
class YouFillLootsPop : public Component {
    COMPONENT(YouFillLootsPop, Component)

public:
    /// On to the race-type choice.
    void OnPressedYesButton();
    void OnPressedClose();

private:
    void OnDisable() override;
};
