#include "tutorial/DirectionInstructionPanel.h"

#include "engine/ui/Label.h"

REFLECT(DirectionInstructionPanel, FIELDS(infoText, handObject))

void DirectionInstructionPanel::SetDirectionTutorail(Ref<Object> hand, const std::string& text)
{
    constexpr Vec3 HandOffset{0, -100, 0};
    infoText->SetText(text);
    hand->SetParent(GetObject());
    hand->SetAsFirstSibling();
    handObject->SetLocalPosition(GetObject()->InverseTransformPoint(RectOf(hand)->WorldCenter()) + HandOffset);
}
