#include "menu/tooltips/ToolTipsController.h"

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "tutorial/SpechLabel.h"

REFLECT(ToolTipsController, FIELDS(spechLabelLeftPrefab, spechLabelRightPrefab), HANDLERS(CloseCurrent))

namespace {

constexpr float ShownSeconds = 4;

} // namespace

Ref<ToolTipsController> ToolTipsController::Instance()
{
    static Ref<ToolTipsController> instance;
    return Scenes::FindOnce(instance);
}

void ToolTipsController::ShowElement(const std::string& message, Ref<Object> target, Ref<Object> parent)
{
    CloseCurrent();
    const bool isOnRight = UiQuery::ScreenCenter(*target).value_or(Vec2{}).x > float(Display::Width() / 2);
    currentSpeechLabel = Instantiate(isOnRight ? spechLabelRightPrefab : spechLabelLeftPrefab, parent);
    currentSpeechLabel->isToolTipText = true;
    currentSpeechLabel->GetObject()->SetPosition(target->Position());
    currentSpeechLabel->SetSpechLabel(nullptr, message);
    currentSpeechLabel->SetActive(true);
    CallAfter(ShownSeconds, [this] { CloseCurrent(); });
}

void ToolTipsController::CloseCurrent()
{
    CancelCalls();
    if (const Ref<SpechLabel> label = std::exchange(currentSpeechLabel, nullptr))
        Destroy(label->GetObject());
}
