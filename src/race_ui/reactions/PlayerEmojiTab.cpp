/*
 * Builds a button for each of five emojis and remembers which is which, so that a press can be
 * traced back to its emoji and sent to the plate over the player's car. In the tutorial the picker
 * switches itself off on waking.
 */
#include "race_ui/reactions/PlayerEmojiTab.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/plates/CarHudManager.h"

REFLECT(PlayerEmojiTab, FIELDS(buttonParentTab, emojiButtonPrefab), HANDLERS(OnPressedOpenEmojiTab))

void PlayerEmojiTab::OnWake()
{
    if (RaceSettings::IsTutorial())
        SetActive(false);
}

void PlayerEmojiTab::InitEmojiTab()
{
    using enum EmojiType;
    for (const EmojiType emoji : {Blinking, Annoyed, Cry, Sunglass, Laugh}) {
        const Ref<Button> button = Instantiate(emojiButtonPrefab, buttonParentTab);
        button->SetActive(true);
        button->GetComponent<Image>()->SetSprite(GameData::GetEmojiSprite(emoji));
        button->OnClick.Add(this, [this, button] { OnButtonPressed(button); });
        // Filling the tab twice would overwrite these entries, and presses on the first buttons
        // would then match nothing.
        keyValuePairs[emoji] = button;
    }
}

void PlayerEmojiTab::OnButtonPressed(Ref<Button> button)
{
    for (const auto& [emoji, emojiButton] : keyValuePairs) {
        if (emojiButton == button) {
            // Picking an emoji also closes the tab, even if the car has no plate to show it.
            buttonParentTab->SetActive(false);
            CarHudManager::HandleEmoji(GameController::PlayerCar(), emoji);
        }
    }
}
