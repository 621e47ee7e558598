// The first start of the game, up to the scripted first race: the menu side of the tutorial's first part.

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/league/GarageScreen.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "menu/profile/ProfileBadget.h"
#include "race/setup/RaceSettings.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

/// The nickname's six digits, drawn from this range, the top left out.
constexpr int FirstNameNumber = 100000;
constexpr int NameNumberEnd = 999999;
constexpr int FirstCoins = 500;
constexpr const char* FirstFlag = "us";
constexpr const char* AcceptLabel = "RACE";

// Gives null when the menu has no PlayScreen or when that screen has no selector set.
Ref<RegimeSelect> Home(const MenuController& menu)
{
    const Ref<PlayScreen> play = menu.FindScreen<PlayScreen>();
    return play ? play->regimeSelect : nullptr;
}

} // namespace

void TutorialCarSelectMode::StartTutorialCarSelectModeCoroutine()
{
    StartRoutine(FirstPartOfTutorialCoroutine());
}

// Runs in two stages: it fills in the new player's profile and asks for the scripted race, and
// then, if the menu is still there, leads the player to the accept button and waits for the press.
Routine TutorialCarSelectMode::FirstPartOfTutorialCoroutine()
{
    PlayerProfile::SetNickNameWithId("ID" + std::to_string(Random::Range(FirstNameNumber, NameNumberEnd)));
    PlayerProfile::SetCoin(FirstCoins);
    TutorialMemory::Set(true, "GameOpenedTutorial");
    RegimeProfile::SetRegimeTrophy(GameData::StreetRegimeId, 0, false);
    RegimeProfile::SetTutorialElements();
    // A flag that is already stored is kept; the nickname and the coins above are written on each
    // run.
    if (!Preferences::HasKey("FlagName"))
        PlayerProfile::SetFlagName(FirstFlag);
    // Set before the play screen is asked for a race below, because that request depends on the
    // flag.
    RaceSettings::SetIsTutorial(true);

    const Ref<MenuController> menu = MenuController::Instance();
    menu->StartScreen();
    menu->bottomHeader->CloseAllButton();
    const Ref<::RegimeSelect> home = Home(*menu);
    // Without a selector the routine ends here, with the profile and the tutorial flag already set
    // and no race asked for.
    if (!home)
        co_return;
    home->CloseArrowButton();

    // With the tutorial flag set the play screen loads the scripted race whatever league it is given.
    const auto bossLeagues = GameData::GetLeagues()->BossLeagues();
    // The check for an empty list is needed because front() on an empty vector is undefined.
    home->playScreen->SkipRaceSetupScreenWithTargetLeague(false, bossLeagues.empty() ? nullptr : bossLeagues.front());

    // The rest runs only while the menu still stands, which the race's load normally ends first.
    co_await Until([home] { return home && home->GetObject()->IsActiveInHierarchy(); });
    if (menu->profileBadgetButton)
        menu->profileBadgetButton->SetInteractable(false);
    // Only a button whose screen carries a GarageScreen loses its message; the others keep theirs.
    for (const Ref<BottomButton>& button : menu->bottomHeader->bottomButtons)
        if (button->baseScreen && button->baseScreen->GetObject()->GetComponent<GarageScreen>() &&
            button->bottomButtonMessage)
            button->bottomButtonMessage->SetActive(false);
    if (const Ref<Label> label = home->acceptButton->GetObject()->GetComponentInChildren<Label>())
        label->SetText(AcceptLabel);
    if (home->dailyRewardButton)
        home->dailyRewardButton->SetInteractable(true);
    if (home->luckyWheelButton)
        home->luckyWheelButton->SetInteractable(true);

    if (tutorialLeftHand) {
        // Moved before it is switched on, so that whatever runs on activation finds it already
        // over the button.
        tutorialLeftHand->SetPosition(home->acceptButton->GetObject()->Position());
        tutorialLeftHand->SetActive(true);
    }
    // Held by a shared pointer, because the button's handler may outlive this routine if the
    // routine is stopped before the press.
    auto pressed = std::make_shared<bool>(false);
    home->acceptButton->OnClick.Add(this, [pressed] { *pressed = true; });
    // The button opens only after the handler is in place, so no press is missed.
    home->acceptButton->SetInteractable(true);
    co_await Until([pressed] { return *pressed; });
    // Uses the same owner that the handler was added under, so the button does not keep it after
    // the press.
    home->acceptButton->OnClick.RemoveAll(this);
    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);
    // Reached only after the press. When the race's load ends the routine sooner, the entry made
    // at the top is not cleared here.
    TutorialMemory::Set(false, "");
}
