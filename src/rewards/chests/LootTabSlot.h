#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/scene/Component.h"
#include "rewards/chests/StarLoot.h"

#include <optional>

class AudioSource;
class Button;
class Label;

/// One of the home tab's four star-chest slots: empty, a chest waiting for its timer, or a chest on its clock.
class LootTabSlot : public Component {
    COMPONENT(LootTabSlot, Component)

public:
    void SetAsEmpty();
    /// A chest whose timer has not started.
    void SetAsFilled(bool tapTopOpen);
    /// A chest with a time, running or run out.
    void SetAsCurrentFilled(const StarLoot& starLoot);
    void SetAsTopOpen();
    void SetAsTopToUnclock();
    void CloseTapToOpen();
    /// The slot's button.
    void OnPressedLootSlotTab();
    /// The landing of a chest: the effect, with its sound.
    void PlayLanding();
    void PlayEffect();

    // The chest picture in use, one of the kinds' pictures.
    Ref<Object> lootImage;
    Ref<Object> background;
    Ref<Object> clockImage;
    Ref<Label> reaminngTimeText;
    Ref<Label> tapToOpenText;
    /// The group showing the price.
    Ref<Object> diamondOpenText;
    Ref<Label> needDiamondText;
    Ref<Label> reachLevelText;
    Ref<Button> lootButton;
    Ref<Object> frame;
    Ref<Object> empty;
    PairList<ChestType, Ref<Object>> seriazablePairsImages;
    /// The glow that plays on the slot: its tweens run whenever it is switched on.
    Ref<Object> lootAnimation;
    Ref<AudioSource> landingSound;

    std::optional<StarLoot> currentStarLoot;
    bool timeActivated = false;

private:
    void OnLateFrame() override;
    void ShowKind(ChestType type);
    void ShowPrice(bool shown);
    void SetIdle(bool playing);
};
