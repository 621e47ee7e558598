#pragma once

#include "data/content/EmojiType.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;

/// The league race's emoji picker: the chosen face pops up over the player's car.
class PlayerEmojiTab : public Component {
    COMPONENT(PlayerEmojiTab, Component)

public:
    void InitEmojiTab();
    void OnButtonPressed(Ref<Button> button);
    void OnPressedOpenEmojiTab() { buttonParentTab->SetActive(!buttonParentTab->IsActiveSelf()); }

    OrderedMap<EmojiType, Ref<Button>> keyValuePairs;

private:
    void OnWake() override;

    Ref<Object> buttonParentTab;
    Ref<Button> emojiButtonPrefab;
};
