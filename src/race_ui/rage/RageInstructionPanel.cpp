/*
 * Takes the rage view under the panel's holder, then pins the button to it and the hand at an
 * offset of 50 and -50.
 */
#include "race_ui/rage/RageInstructionPanel.h"

#include "menu/widgets/Pinned.h"
#include "race_ui/rage/RageView.h"

REFLECT(RageInstructionPanel, FIELDS(HandPrefab, rageButton, viewHolder), HANDLERS(HandlePressed))

void RageInstructionPanel::SetRageInstructionPanel(RageView& rageView)
{
    constexpr Vec3 HandOffset{50, -50, 0};
    rageView.GetObject()->SetParent(viewHolder);
    Pinned::To(rageButton, rageView.GetObject());
    Pinned::To(HandPrefab, rageView.GetObject(), HandOffset);
}
