/*
 * Shows the instruction, moves the arrow button under the panel as its first child and pins the
 * pointing hand 100 units below it.
 */
#include "tutorial/DirectionInstructionPanel.h"

#include "engine/ui/Label.h"
#include "menu/widgets/Pinned.h"

REFLECT(DirectionInstructionPanel, FIELDS(infoText, handObject))

void DirectionInstructionPanel::SetDirectionTutorail(Ref<Object> hand, const std::string& text)
{
    constexpr Vec3 HandOffset{0, -100, 0};
    infoText->SetText(text);
    hand->SetParent(GetObject());
    hand->SetAsFirstSibling();
    Pinned::To(handObject, hand, HandOffset);
}
