// The menu controller's entries into its lessons.

#include "garage/setup/BoosterSelectTab.h"
#include "menu/frame/MenuController.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

// Passes the menu's requests for lessons on to the lesson driver that the menu holds. ShownDriver
// switches the driver's object on first, because the profile lesson ends by switching it off and
// its routines end with it. A menu without a driver gets an empty reference back, and the entry
// then does nothing.
Ref<TutorialCarSelectMode> ShownDriver(const MenuController& menu)
{
    if (menu.tutorialCarSelectMode)
        menu.tutorialCarSelectMode->SetActive(true);
    return menu.tutorialCarSelectMode;
}

} // namespace

void MenuController::StartLootTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->OpenLootTutorial();
}

void MenuController::StartFourthBoosterSelectTutorial(Ref<BoosterSelectTab> boosterSelectTab)
{
    // The reference is moved on to the driver, so the parameter must not be used after this call.
    if (const auto driver = ShownDriver(*this))
        driver->StartForthBoosterTutorail(std::move(boosterSelectTab));
}

void MenuController::StartQualifyAgainTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->QualifyAgainTutorial();
}

void MenuController::StartGarageTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->GarageTutorial();
}

void MenuController::StartMakeRaceTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->StartMakeRaceTutorial();
}

void MenuController::StartCollectTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->StartCollectTutorial();
}

void MenuController::StartMissionCompletedTutorial()
{
    if (const auto driver = ShownDriver(*this))
        driver->StartMissionTutorial();
}

// Leads to the profile lesson, the one that switches the driver off when it ends.
void MenuController::StartThirdPartCoroutine()
{
    if (const auto driver = ShownDriver(*this))
        driver->ChangeNameTutorialStart();
}
