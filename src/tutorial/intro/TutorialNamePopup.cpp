/*
 * Lets the player keep or replace the offered name. `OnEnable` fills the box from the profile;
 * `ConfirmName` checks the text, then either flashes a warning and leaves the box open, or stores
 * the name, closes the box and passes the name on to the online services.
 */
#include "tutorial/intro/TutorialNamePopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "online/login/PlayFabLoginController.h"
#include "online/names/SwearWordCensorer.h"
#include "tutorial/intro/NewTutorialSpeech.h"
#include "tutorial/intro/TutorialFTUEManager.h"
#include "tutorial/intro/TutorialTimelineController.h"

REFLECT(TutorialNamePopup, FIELDS(flag, nameText, nameWarningText, namePlate, SpeechBox1), HANDLERS(ConfirmName))

std::optional<bool> TutorialNamePopup::CheckName(const std::string& name)
{
    // Counted on the decoded text, not on the string's bytes.
    const int length = int(Text::Decode(name).size());
    if (length < ShortestName || length > LongestName)
        return std::nullopt;
    // "Ann B" has a fitting length of 5 but holds a blank, so the answer is false.
    return name.find(' ') == std::string::npos && name.find('\n') == std::string::npos;
}

void TutorialNamePopup::OnEnable()
{
    if (const Ref<TutorialFTUEManager> steps = TutorialFTUEManager::Instance())
        steps->SendFTUEEvent(0, 1, "Name_Input", true);
    flag->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
    nameText->SetText(PlayerProfile::RealName());
}

void TutorialNamePopup::ConfirmName()
{
    const std::string name = nameText->Text();
    if (const std::optional<bool> valid = CheckName(name))
        _IsValidName = *valid;
    nameText->Unfocus();

    const bool changed = name != PlayerProfile::RealName();
    // A name equal to the profile's is let through whatever the check said.
    if (!_IsValidName && changed) {
        // Ends a warning still fading from an earlier press, so that two sequences don't drive one
        // label. The new one runs unscaled because time stands still while the box is open.
        Tween::Kill(this);
        Tween::Sequence(this)
            .Append(Tween::Fade(nameWarningText, 1, WarningFadeIn))
            .AppendInterval(WarningShown)
            .Append(Tween::Fade(nameWarningText, 0, WarningFadeOut))
            .SetUnscaled();
        return;
    }
    if (_IsValidName && changed) {
        SpeechBox1->SetPlayerName(IsEnabled(), name);
        namePlate->SetText(SwearWordCensorer::Censor(name));
    }
    PlayerProfile::SetCencoredRealName(name);
    TutorialTimelineController::Instance()->HideNameInput();
    // Has to precede the next call, which reads the nickname back from the profile.
    PlayerProfile::SetNickNameWithId(name);
    PlayFabLoginController::Instance()->SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), true);
    PlayfabTournamentsController::Instance()->NameUpdated();
}
