/*
 * Fills a panel that explains one booster and pins a hand to its button. Set needs a live view and
 * takes text and icon from the preset; HandlePressed runs completed, or nothing when it is empty.
 */
#include "tutorial/BoosterInstructionPanel.h"

#include "data/boosters/BoosterPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/Pinned.h"
#include "race_ui/boosters/CustomAbilityView.h"

REFLECT(BoosterInstructionPanel, FIELDS(infoText, hand, boosterIcon), HANDLERS(HandlePressed))

void BoosterInstructionPanel::Set(Ref<CustomAbilityView> view, const BoosterPreset& boosterPreset)
{
    customAbilityView = view;
    infoText->SetText(boosterPreset.aboutAbility);
    boosterIcon->SetSprite(boosterPreset.abilitySprite);
    Pinned::To(hand, view->GetObject());
    hand->SetAsLastSibling();
}

void BoosterInstructionPanel::HandlePressed()
{
    // A copy, since it may replace itself.
    if (const Action action = completed)
        action();
}
