/*
 * Moves the showroom between cars, by the arrows or by the small car list, and commits the car the
 * player settles on. Either way idOfCar changes first, then the record is looked up again and
 * SetShowRoomScreen redraws the stand. BeforeMove and AfterMove frame each move and keep the use
 * button, the selected mark and changedCar in step with selectedFirstCar. Confirming a car raises
 * the events before the screen is left.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "events/EventStartScreen.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "tutorial/hand/TutorialHand.h"
#include "vehicles/looks/CarSelectObjectView.h"

#include <algorithm>

namespace {

// Looks the car up again on each move, so that the stand shows its present record. Without a match
// the callers leave currentPlayerCarData as it was.
std::optional<PlayerCarData> FreshRecord(const std::string& carId)
{
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId)
            return car;
    return std::nullopt;
}

// Gives -1 for an unknown id, which callers must test or clamp before using it as an index.
int IndexOf(const std::vector<std::string>& ids, const std::string& id)
{
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? -1 : int(at - ids.begin());
}

} // namespace

// Assumes the next car is not the chosen one and offers the use button again; AfterMove takes it
// back if the guess was wrong. It must therefore run before currentPlayerCarData changes.
void ShowRoomScreen::BeforeMove()
{
    if (selectedCarTabEnter && !useButton->GetObject()->IsActiveSelf()) {
        useButton->SetActive(true);
        selectedCarText->SetActive(false);
    }
}

// The comparison is by carName, not carId, so selectedFirstCar has to hold a name. It also runs
// when no move took place, and then just settles the buttons for the car already shown.
void ShowRoomScreen::AfterMove()
{
    if (selectedFirstCar == currentPlayerCarData.carName) {
        useButton->SetActive(false);
        selectedCarText->SetActive(true);
        changedCar = false;
    } else {
        changedCar = true;
    }
}

void ShowRoomScreen::OnPressedRightButton()
{
    BeforeMove();
    const int i = IndexOf(selectableCarsIds, idOfCar);
    // The test for i >= 0 comes first because -1 + 1 would pass as index 0. With three cars and i
    // = 1, i + 2 reaches the size, so the right arrow goes and car 2 is shown.
    if (i >= 0 && size_t(i + 1) < selectableCarsIds.size()) {
        if (size_t(i + 2) >= selectableCarsIds.size())
            rightButton->SetActive(false);
        leftButton->SetActive(true);
        idOfCar = selectableCarsIds[size_t(i + 1)];
        if (const auto record = FreshRecord(idOfCar))
            currentPlayerCarData = *record;
        SetShowRoomScreen(true);
        // The index in selectableCarsIds serves as the panel number here, so that list and
        // selectablePlayerCarDatas must keep the same order.
        if (selectedCarTabEnter)
            StartRoutine(SetCurrentCarPanel(i + 1));
    }
    AfterMove();
}

void ShowRoomScreen::OnPressedLeftButton()
{
    BeforeMove();
    const int i = IndexOf(selectableCarsIds, idOfCar);
    // The first car and an unknown id both stop here. From i = 1 the move ends on car 0, so the
    // left arrow is hidden.
    if (i >= 1) {
        if (i - 1 == 0)
            leftButton->SetActive(false);
        if (!selectableCarsIds.empty())
            rightButton->SetActive(true);
        idOfCar = selectableCarsIds[size_t(i - 1)];
        if (const auto record = FreshRecord(idOfCar))
            currentPlayerCarData = *record;
        SetShowRoomScreen(false);
        if (selectedCarTabEnter)
            StartRoutine(SetCurrentCarPanel(i - 1));
    }
    AfterMove();
}

void ShowRoomScreen::SetSelectCarPopup(const PlayerCarData& record)
{
    // This empties the pairs but not the scroll list; the old panels go through
    // ClearFastCarSelectionScroll.
    littleCarsPairs.clear();
    const auto add = [this](const PlayerCarData& car, int index) {
        const Ref<CarSelectObjectView> item =
            carSelectScrollSnap->Add(CarSelectObjectViewPrefab.Original()->GetObject(), index)
                ->GetComponent<CarSelectObjectView>();
        item->CarSelectObject(car);
        littleCarsPairs.emplace_back(car, item);
        item->GetObject()->SetActive(true);
    };
    // The whole list takes precedence over the single car when both flags are set. With neither
    // set, no items are added.
    if (selectedCarTabEnter) {
        for (size_t i = 0; i < selectablePlayerCarDatas.size(); ++i)
            add(selectablePlayerCarDatas[i], int(i));
        std::vector<std::string> ids;
        for (const PlayerCarData& car : selectablePlayerCarDatas)
            ids.push_back(car.carId);
        // A car outside the list gives -1, which is raised to 0, the first panel.
        StartRoutine(SetCurrentCarPanel(std::max(0, IndexOf(ids, record.carId))));
    } else if (singleCarEnter) {
        add(singlePlayerCarData, 0);
    }
}

// Callers may start this while the list is still hidden: it checks once a frame and jumps only
// when the list is both active and enabled.
Routine ShowRoomScreen::SetCurrentCarPanel(int index)
{
    while (!carSelectScrollSnap->GetObject()->IsActiveInHierarchy() || !carSelectScrollSnap->IsEnabled())
        co_await NextFrame();
    carSelectScrollSnap->GoToPanel(index);
}

void ShowRoomScreen::ClearFastCarSelectionScroll()
{
    // Going from the last panel down keeps the remaining indexes valid: with three panels it
    // removes 2, 1, 0.
    for (int i = carSelectScrollSnap->NumberOfPanels() - 1; i >= 0; --i)
        carSelectScrollSnap->Remove(i);
}

// Only the item is redrawn. The record kept beside it stays as it was when the list was built, and
// here serves just for its id.
void ShowRoomScreen::RefreshListItem(const PlayerCarData& record)
{
    for (const auto& [car, item] : littleCarsPairs)
        if (car.carId == record.carId && item)
            item->CarSelectObject(record);
}

void ShowRoomScreen::OnPressedCarSelectObject(Ref<CarSelectObjectView> item)
{
    // Tapping the car already on the stand changes nothing, not even the check marks.
    if (idOfCar == item->selectedCarID)
        return;
    for (const auto& [car, other] : littleCarsPairs)
        if (other && other->checkImage)
            other->checkImage->SetActive(false);
    if (item->checkImage)
        item->checkImage->SetActive(true);
    BeforeMove();
    if (const int a = IndexOf(selectableCarsIds, item->selectedCarID); a >= 0) {
        // Sets both arrows outright, since a tap can jump any distance. Of four cars, index 3
        // hides the right arrow and shows the left; a lone car hides both.
        rightButton->SetActive(size_t(a + 1) != selectableCarsIds.size());
        leftButton->SetActive(a != 0);
        idOfCar = item->selectedCarID;
        if (const auto record = FreshRecord(idOfCar))
            currentPlayerCarData = *record;
        SetShowRoomScreen(true);
        std::vector<std::string> ids;
        for (const PlayerCarData& car : selectablePlayerCarDatas)
            ids.push_back(car.carId);
        StartRoutine(SetCurrentCarPanel(std::max(0, IndexOf(ids, idOfCar))));
    }
    AfterMove();
}

void ShowRoomScreen::OnPressedUseCarButton()
{
    if (useHint)
        Destroy(useHint->GetObject());
    // A copy, so that both events carry the same car even if a handler changes
    // currentPlayerCarData.
    const PlayerCarData chosen = currentPlayerCarData;
    OnPressedUse.SafeInvoke(chosen);
    selectedCarText->SetActive(true);
    useButton->SetActive(false);
    selectedFirstCar = chosen.carName;
    OnCarSelected.SafeInvoke(chosen);
    // Cleared before the exit, so that the car just confirmed no longer counts as an unconfirmed
    // change.
    changedCar = false;
    OnPressedExitButton();
}

void ShowRoomScreen::OnPressedSureButton(bool yes)
{
    // Agreeing is the same as pressing the use button. Refusing goes back to targetScreen if there
    // is one, otherwise to the play screen. In each case the popup closes and the close button
    // returns.
    if (yes) {
        OnPressedUseCarButton();
    } else if (targetScreen) {
        // The refused car stays off an event: it keeps the car it had when the showroom opened.
        ReturnToTarget(fromBetSelectFirstCar);
    } else if (const Ref<MenuController> menu = MenuController::Existing()) {
        if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
            menu->OpenScreen(play);
    }
    closeButton->SetActive(true);
    sureChangePopup->SetActive(false);
}

void ShowRoomScreen::CheckUseButtonTutorial()
{
    if (PlayerProfile::IsUsedShowRoomUseButton())
        return;
    // Marked as used before the hand is made, so the hint is tried once and not again, even if no
    // hand comes of it.
    PlayerProfile::SetIsUsedShowRoomUseButton(true);
    const Ref<TutorialHand> hand = Instantiate(_tutorialHandPrefab, useButton->GetObject());
    if (!hand)
        return;
    hand->GetObject()->SetLocalPosition({0, 0, 0});
    hand->GetObject()->SetActive(true);
    useHint = hand;
    // The timer holds the hand's object rather than the screen, and tests it first because
    // OnPressedUseCarButton may already have destroyed it.
    const Ref<Object> shown = hand->GetObject();
    CallAfter(UseHintTime, [shown] {
        if (shown)
            Destroy(shown);
    });
}
