#pragma once

#include "engine/scene/Component.h"

class Image;

/// What a paint tab and a skin tab have in common.
class TabSlot : public Component {
    COMPONENT(TabSlot, Component)

public:
    /// Removes every tab of a row, if the row still exists.
    static void ClearRow(Ref<Object> row);

    void SetAsSelected(bool state);
    void SetLockedState(bool locked) { lockImage->SetActive(locked); }
    /// Gives the tab at this place of its row, from 0, its number key; the tenth and after have none.
    void SetPlaceKey(size_t place);

private:
    Ref<Object> lockImage;
    Ref<Image> frame;
    Ref<Image> frameOutline;
    Color selectedFrameColor{0.13f, 0.83f, 0.93f, 1};
    Color defaultFrameColor{0.2f, 0.27f, 0.5f, 1};
};
