/*
 * Ties a press to its slot: the handler fires the event with the slot itself, so a listener knows
 * which skin tab was pressed.
 */
#pragma once

#include "garage/customize/TabSlot.h"

class Label;
struct CarSkin;

/// One skin of the skin panel.
class SkinTabSlot : public TabSlot {
    COMPONENT(SkinTabSlot, TabSlot)

public:
    void Set(const CarSkin& carSkin);
    void HandlePressedSkinTabSlot() { OnPressedSkinTabSlot.SafeInvoke(this); }

    Event<Ref<SkinTabSlot>> OnPressedSkinTabSlot;

private:
    Ref<Image> skinImage;
    Ref<Label> skinName;
};
