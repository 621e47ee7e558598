/*
 * Fills a profile panel from the stored profile whenever it is enabled, and lets the player rename
 * or pick another flag from it. The name and flag are read again from PlayerProfile after a
 * change, so the panel shows what was stored, not what was typed. OnEnable and OnDisable form a
 * pair: the event handlers added by one are removed by the other, so reopening the panel does not
 * stack them.
 */
#include "menu/profile/ProfileBadget.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "online/login/PlayFabLoginController.h"

#include <fmt/format.h>

REFLECT(ProfileBadget,
        FIELDS(flag, nameText, level, _1stText, _2ndText, _3rdText, _earnedCoin, _spentCoin, _raceCount, winningRatio,
               nameWarningText, ChangeFlagPopup, areYouSureDeleteYourAccount, deleteAccountButton, closeCancel,
               closeDeleteAccount),
        HANDLERS(OnPressedChangeFlag, OnPressedDeleteAccount, OnPressedSureDeleteAccount))

namespace {

/// "0.##": at most two decimals, none shown when they are zero.
std::string Ratio(float percent)
{
    // For example, 12.5 gives "12.50" and then "12.5", while 100 gives "100.00" and then "100".
    // The loop stops at the point, which is why the zeros of 100 survive. A tiny negative ends as
    // "-0" and is shown as "0".
    std::string text = fmt::format("{:.2f}", percent);
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace

void ProfileBadget::OnEnable()
{
    // Deleting an account is not offered yet, so its button stays out of sight.
    deleteAccountButton->SetActive(false);
    // OnDisable does not close the confirmation, so one left open is closed here.
    areYouSureDeleteYourAccount->SetActive(false);
    flag->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
    level->SetText(RegimeProfile::GetRegimeTrophyName(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId)));
    ShowName();
    _1stText->SetText(std::to_string(PlayerProfile::FirstWinCount()));
    _2ndText->SetText(std::to_string(PlayerProfile::SecondWinCount()));
    _3rdText->SetText(std::to_string(PlayerProfile::ThirdWinCount()));
    _earnedCoin->SetText(std::to_string(PlayerProfile::EarnedCoin()));
    _spentCoin->SetText(std::to_string(PlayerProfile::SpentCoin()));
    _raceCount->SetText(std::to_string(PlayerProfile::RaceCount()));
    winningRatio->SetText("%" + Ratio(PlayerProfile::WinningRatio()));
    nameText->OnEndEdit.Add(this, &ProfileBadget::OnPlayerNameChange);
    PlayerProfile::OnFlagChange.Add(this, &ProfileBadget::HandleChangedFlag);
}

void ProfileBadget::OnDisable()
{
    nameWarningText->SetActive(false);
    closeDeleteAccount = false;
    nameText->OnEndEdit.RemoveAll(this);
    PlayerProfile::OnFlagChange.RemoveAll(this);
    ChangeFlagPopup->SetActive(false);
}

// Also undoes a refused edit, by putting the stored name over the typed one. An empty censored
// name is first filled from the real one.
void ProfileBadget::ShowName()
{
    if (PlayerProfile::CencoredRealName().empty())
        PlayerProfile::SetCencoredRealName(PlayerProfile::RealName());
    nameText->SetText(PlayerProfile::CencoredRealName());
}

void ProfileBadget::OnPlayerNameChange(std::string playerName)
{
    nameText->Unfocus();
    const size_t length = Text::Decode(playerName).size();
    if (length < size_t(ShortestName) || length > size_t(LongestName)) {
        ShowName();
        return;
    }
    if (playerName.find_first_of(" \n") != std::string::npos) {
        ShowName();
        nameWarningText->SetActive(true);
        // Without the stop, a second refusal 2 seconds after the first would lose its warning
        // after 1 second, when the first timer ends.
        warning.Stop();
        warning = CallAfter(NameWarningSeconds, [this] { nameWarningText->SetActive(false); });
        return;
    }
    PlayerProfile::SetCencoredRealName(playerName);
    PlayerProfile::SetNickNameWithId(playerName);
    // Reads the name with its id back from the profile, so it must follow SetNickNameWithId.
    PlayFabLoginController::Instance()->SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), true);
    ShowName();
}

void ProfileBadget::HandleChangedFlag()
{
    flag->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
    if (const auto boards = LeaderBoardController::Existing())
        boards->InitLeaderboards();
}

void ProfileBadget::OnPressedChangeFlag()
{
    ChangeFlagPopup->SetActive(true);
}

void ProfileBadget::OnPressedDeleteAccount()
{
    areYouSureDeleteYourAccount->SetActive(true);
}

void ProfileBadget::OnPressedSureDeleteAccount()
{
    areYouSureDeleteYourAccount->SetActive(false);
}

// Deactivating the object runs OnDisable, which drops the handlers. While the flag chooser is
// open, a press leaves the panel alone.
void ProfileBadget::OnPointerClick(const PointerEvent&)
{
    if (!closeCancel && !ChangeFlagPopup->IsActiveSelf())
        GetObject()->SetActive(false);
}
