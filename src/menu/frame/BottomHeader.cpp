#include "menu/frame/BottomHeader.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/BottomButton.h"

REFLECT(BottomHeader)

namespace {

constexpr float Red[]{1, 0, 0, 1};
constexpr float Green[]{0, 1, 0, 1};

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

Ref<BottomButton> BottomHeader::ButtonOf(int tab) const
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->baseScreen && int(button->baseScreen->Tab()) == tab)
            return button;
    return {};
}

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
    // The events' records come with their tab; until then no event can be joined or finished, and nothing is flagged.
    if (const Ref<BottomButton> button = ButtonOf(int(MenuTab::Events)))
        button->CloseBottomButtonMessage();
}

void BottomHeader::CloseAllButton()
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->childButton)
            button->childButton->SetInteractable(false);
}

void BottomHeader::OpenAllButtons()
{
    for (const Ref<BottomButton>& button : bottomButtons)
        if (button->childButton && button->baseScreen)
            button->childButton->SetInteractable(true);
}
