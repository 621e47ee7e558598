/*
 * Lets the player pick one car card and turns the pick into profile changes. Set pairs cars with
 * cards in keyValuePairs; taps and the left and right steps both end in HandleSelected, which
 * moves the highlight and enables the done button, and that button raises OnCarSelected with the
 * paired car. ImplementMessage makes the view, fills it before showing it, and grants the cars in
 * its handler for that event.
 */
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "menu/home/RegimeUI.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "tutorial/firstcar/SelectableCarCard.h"

REFLECT(SelectYourFirstCarMessageEventView, FIELDS(selectableCarCards), OPTIONAL(doneButton, hint),
        HANDLERS(OnPressedDone, SelectLeft, SelectRight))

void SelectYourFirstCarMessageEventView::OnWake()
{
    for (const Ref<SelectableCarCard>& card : selectableCarCards)
        card->SetAsNotSelected();
    SetDoneInteractable(false);
}

void SelectYourFirstCarMessageEventView::SetDoneInteractable(bool interactable)
{
    if (doneButton)
        if (const Ref<Button> button = doneButton->GetComponent<Button>())
            button->SetInteractable(interactable);
}

void SelectYourFirstCarMessageEventView::Set(const std::vector<PlayerCarData>& playerCarDatas)
{
    // A mismatch, such as two cars for three cards, leaves keyValuePairs empty, which
    // ImplementMessage takes as the sign that there is no choice to show.
    if (playerCarDatas.empty() || playerCarDatas.size() != selectableCarCards.size())
        return;
    for (std::size_t i = 0; i < playerCarDatas.size(); ++i) {
        const Ref<SelectableCarCard>& card = selectableCarCards[i];
        card->SetSelectableCarCards(playerCarDatas[i]);
        keyValuePairs.emplace_back(playerCarDatas[i], card);
        card->OnPressed.Add(this, &SelectYourFirstCarMessageEventView::HandleSelected);
    }
}

void SelectYourFirstCarMessageEventView::HandleSelected(Ref<SelectableCarCard> card)
{
    // The old card is cleared before the new one is marked, so tapping the selected card again
    // leaves it selected.
    if (currentSelected)
        currentSelected->SetAsNotSelected();
    currentSelected = card;
    currentSelected->SetAsSelected();
    SetDoneInteractable(true);
    if (hint)
        hint->SetActive(false);
}

const PlayerCarData* SelectYourFirstCarMessageEventView::SelectedCar() const
{
    if (!currentSelected)
        return nullptr;
    // The result points into keyValuePairs, so it is valid only until that list changes.
    for (const auto& [car, card] : keyValuePairs)
        if (card == currentSelected)
            return &car;
    return nullptr;
}

void SelectYourFirstCarMessageEventView::OnPressedDone()
{
    if (const PlayerCarData* car = SelectedCar())
        OnCarSelected.SafeInvoke(*car);
}

void SelectYourFirstCarMessageEventView::SelectLeft()
{
    Step(-1);
}

void SelectYourFirstCarMessageEventView::SelectRight()
{
    Step(1);
}

void SelectYourFirstCarMessageEventView::Step(int by)
{
    // Only cards that carry a car can be chosen.
    if (keyValuePairs.empty())
        return;
    const int count = int(keyValuePairs.size());
    // Without a selection the start lies just outside the row: of three cards, a step right goes
    // from -1 to card 0, and a step left from 3 to card 2.
    int at = by > 0 ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (keyValuePairs[i].second == currentSelected)
            at = i;
    // The clamp stops at the ends instead of wrapping: a step right from card 2 of three selects
    // card 2 again.
    HandleSelected(keyValuePairs[std::clamp(at + by, 0, count - 1)].second);
}

// The notification that fronts the choice in the menu: each of the three cars gets a card, and the chosen one is
// kept as the first car.
void SelectYourFirstCarMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    std::vector<PlayerCarData> playerCarDatas;
    const std::vector<PlayerCarData> all = GameData::AllPlayerCarData();
    // The cards follow the order of these ids. An id without car data is skipped, and the shorter
    // list then makes Set bind nothing.
    for (const std::string& id : GameData::selectableThreeCars)
        if (const auto found = std::ranges::find(all, id, &PlayerCarData::carId); found != all.end())
            playerCarDatas.push_back(*found);

    const auto view = Instantiate<SelectYourFirstCarMessageEventView>(
        "Popups/NotifyPopups/SelectYourFirstCarMessageEventView", Placement(notifyPopup.GetObject()));
    view->Set(playerCarDatas);
    if (view->keyValuePairs.empty()) {
        // Without its three cars there is nothing to choose; the prompt stays for a later start.
        Log::Warning("The first-car choice lacks its cars");
        notifyPopup.SkipNewNonCollectableMessage(view->GetObject(), true);
        return;
    }
    Ref<SelectYourFirstCarMessageEventView> shown = view;
    // Shared, because the handler runs after this method has returned, and its captures are
    // read-only copies: the flag has to live outside the lambda to be changed.
    auto granted = std::make_shared<bool>(false);
    view->OnCarSelected.Add(view.Get(), [shown, playerCarDatas, granted](const PlayerCarData& selected) {
        // A second press before the view is gone grants nothing more.
        if (std::exchange(*granted, true))
            return;
        // All the offered cars gain one collected copy, not just the chosen one; the choice
        // decides only which id is stored as the first car. The loop copies each car because the
        // captured list is const.
        for (PlayerCarData car : playerCarDatas) {
            car.carCollectedAmount += 1;
            PlayerProfile::SavePlayerCarData(car, true);
        }
        PlayerProfile::SetSelectedFirstCarId(selected.carId);
        PlayerProfile::SetShowSelectedFirstCar(false);
        // The home tab's podium shows the car just chosen.
        if (const Ref<RegimeUI> home = Scenes::Find<RegimeUI>())
            home->SetFirstCar(selected.carId);
        NotifyPopupController::PassOn(*shown, true);
    });
    view->SetActive(true);
}
