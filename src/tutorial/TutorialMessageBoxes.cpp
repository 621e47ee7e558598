/*
 * Passes the continue and skip presses on to the lesson controller, and keeps a mask's visibility
 * in step with its box. The controller is looked up at each press instead of being held, so a
 * press does nothing when none is found.
 */
#include "tutorial/TutorialMessageBoxes.h"

#include "core/components/MouseOnGameObjectsCheckher.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "tutorial/GamePlayTutorialController.h"

REFLECT(TutorialMessageBoxes,
        OPTIONAL(noControllerWarningMessageBoxes, turboLaunchTutorialMessageBox, ruzoveWelcomMessageBox,
                 firstPositionMessageBox, secondPositionMessageBox, startMessageBox, winMessageBox, messageContinueText,
                 pressForBestDeparuterMessageBox, playerTouchedScreenButton, boxes, bg, canvas, pointerWatcher),
        HANDLERS(OnPressedContiunetButton, OnPressedSkipButton))
REFLECT(TutorialBoxesMask, FIELDS(mask))
REFLECT(TutorailEventMessage)

void TutorialMessageBoxes::OnPressedContiunetButton()
{
    if (const auto lessons = Scenes::Find<GamePlayTutorialController>(Hidden::Include))
        lessons->OnPressedContiuneTutorial();
}

void TutorialMessageBoxes::OnPressedSkipButton()
{
    if (const auto lessons = Scenes::Find<GamePlayTutorialController>(Hidden::Include))
        lessons->OnPressedSkipRaceButton();
}

void TutorialBoxesMask::OnEnable()
{
    mask->SetActive(true);
}

void TutorialBoxesMask::OnDisable()
{
    // Disabling also happens while a scene is torn down, when the mask may already be gone.
    if (mask)
        mask->SetActive(false);
}
