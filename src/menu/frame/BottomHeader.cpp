/*
 * Gathers the bar's buttons and decides which of them carry a badge. OnWake fills the list that
 * all the other methods search, so it has to run first. Each update finds its button by tab, works
 * out the badge from the player's data, and either shows or hides it; a bar without that tab is
 * left alone.
 */
#include "menu/frame/BottomHeader.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/ui/Button.h"
#include "events/EventProfile.h"
#include "events/EventStartScreen.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/BottomButton.h"

REFLECT(BottomHeader)

namespace {

constexpr float Red[]{1, 0, 0, 1};
constexpr float Green[]{0, 1, 0, 1};

// Divides as floats, so a need of 0 does not trap: 3 of 0 is infinity and counts as full, while 0
// of 0 is not a number and does not. 5 of 10 gives 0.5, not full.
bool Full(int collected, int needed)
{
    return float(collected) / float(needed) >= 1;
}

} // namespace

void BottomHeader::OnWake()
{
    for (const Ref<Object>& child : GetObject()->Children())
        if (const auto button = child->GetComponent<BottomButton>())
            bottomButtons.push_back(button);
}

void BottomHeader::OnEnable()
{
    UpdateGarageButton();
}

// Buttons without a tab are skipped. The first match wins, and an empty reference means there is
// none.
Ref<BottomButton> BottomHeader::ButtonOf(int tab) const
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->baseScreen && int(button->baseScreen->Tab()) == tab)
            return button;
    return {};
}

// With 2 new and 3 upgradeable items the badge is a red 5; with none new it is a green 3. An item
// that is both new and full adds to both sums.
BottomHeader::Badge BottomHeader::GarageBadge(const std::vector<PlayerCarData>& cars,
                                              const std::vector<PlayerBoosterData>& boosters)
{
    int fresh = 0;
    int upgradeable = 0;
    for (const PlayerCarData& car : cars) {
        fresh += car.IsNewCar() && car.carCollectedAmount > 0;
        upgradeable += Full(car.CollectedAmountAtThisLevel(), car.NeededCurrentLevelPassAmountOfCard());
    }
    for (const PlayerBoosterData& booster : boosters) {
        fresh += booster.usedCount == 0 && booster.abilityCollected > 0;
        upgradeable += Full(booster.CollectedAmountOfCardAtThisLevel(), booster.NeededAmountCollectedThisLevel());
    }
    if (fresh > 0)
        return {fresh + upgradeable, true};
    return {upgradeable, false};
}

void BottomHeader::UpdateGarageButton()
{
    const Ref<BottomButton> button = ButtonOf(int(MenuTab::Garage));
    if (!button)
        return;
    const Badge badge = GarageBadge(GameData::AllPlayerCarData(), GameData::AllPlayerAbilityDatas());
    if (badge.count <= 0) {
        button->CloseBottomButtonMessage();
        return;
    }
    const float* tint = badge.isNew ? Red : Green;
    button->SetBottomButtonMessage(std::to_string(badge.count), tint[0], tint[1], tint[2], tint[3]);
}

void BottomHeader::UpdateEventButton()
{
    const Ref<BottomButton> button = ButtonOf(int(MenuTab::Events));
    if (!button)
        return;
    // An ended event waits for its claim; an open one for a player who may join it.
    const auto flagged = [](const EventData& event) {
        // Joining switches the test: a joined event is flagged once it has finished, and the level
        // and car checks no longer matter.
        if (EventProfile::GetEventProfileData(event).isJoined)
            return EventProfile::IsEventFinished(event);
        return RegimeProfile::PlayerLevel() >= event._eventReachLevel &&
               EventStartScreen::EvaluateCarTypeHavePlayer(event);
    };
    if (std::ranges::any_of(GameData::GetEventsScriptsableObject()->EventDatas, flagged))
        button->SetBottomButtonMessage("!", Red[0], Red[1], Red[2], Red[3]);
    else
        button->CloseBottomButtonMessage();
}

void BottomHeader::CloseAllButton()
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->childButton)
            button->childButton->SetInteractable(false);
}

// Buttons without a tab are left out, so they stay inert as BottomButton set them on waking.
void BottomHeader::OpenAllButtons()
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->childButton && button->baseScreen)
            button->childButton->SetInteractable(true);
}
