#pragma once

#include "core/profile/PlayerCarData.h"
#include "engine/scene/Component.h"

class SelectableCarCard;

/// The choice of the first car: three cards side by side, one tapped to select it, and a done button that reports the
/// chosen car. What the choice grants is up to whoever shows the view.
class SelectYourFirstCarMessageEventView : public Component {
    COMPONENT(SelectYourFirstCarMessageEventView, Component)

public:
    /// Binds the i-th car to the i-th card; nothing happens unless there is a car for every card.
    void Set(const std::vector<PlayerCarData>& playerCarDatas);
    void HandleSelected(Ref<SelectableCarCard> card);
    /// Reports the selected car; without a selection there is nothing to report.
    void OnPressedDone();
    /// The keys' way along the cards.
    void SelectLeft();
    void SelectRight();

    /// The car of the selected card; null before a card is tapped.
    const PlayerCarData* SelectedCar() const;

    Event<PlayerCarData> OnCarSelected;

    std::vector<Ref<SelectableCarCard>> selectableCarCards;
    /// The done button takes presses once a card is selected; until then it stands greyed, and the hint shows.
    Ref<Object> doneButton;
    Ref<Object> hint;
    std::vector<std::pair<PlayerCarData, Ref<SelectableCarCard>>> keyValuePairs;
    Ref<SelectableCarCard> currentSelected;

private:
    void OnWake() override;
    void Step(int by);
    void SetDoneInteractable(bool interactable);
};
