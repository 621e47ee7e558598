/*
 * Handles what garage tabs share: the frame colour of the selected tab, the number key that
 * presses a tab, and the emptying of a row.
 */
#include "garage/customize/TabSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REFLECT(TabSlot, FIELDS(lockImage, frame, frameOutline, selectedFrameColor, defaultFrameColor))

void TabSlot::SetAsSelected(bool state)
{
    const Color color = state ? selectedFrameColor : defaultFrameColor;
    frame->SetColor(color);
    frameOutline->SetColor(color);
}

void TabSlot::SetPlaceKey(size_t place)
{
    // Place 0 gets Digit1 and place 8 gets Digit9, which relies on the digit keys having
    // consecutive values; place 9 gets an empty list, which also clears an earlier key.
    constexpr size_t Keys = 9;
    if (const Ref<Button> button = GetComponent<Button>())
        button->key.keys = place < Keys ? std::vector{Key(int(Key::Digit1) + int(place))} : std::vector<Key>{};
}

void TabSlot::ClearRow(Ref<Object> row)
{
    if (!row)
        return;
    for (const Ref<Object>& tab : row->Children()) {
        // Hidden first, so the tab is out of sight even if its destruction takes effect later.
        tab->SetActive(false);
        Destroy(tab);
    }
}
