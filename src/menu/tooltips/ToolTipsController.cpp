#include "menu/tooltips/ToolTipsController.h"

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiQuery.h"
#include "tutorial/SpechLabel.h"

REFLECT(ToolTipsController, FIELDS(spechLabelLeftPrefab, spechLabelRightPrefab), HANDLERS(CloseCurrent))

namespace {

constexpr float ShownSeconds = 4;
/// The least room between a bubble and the edge of its parent.
constexpr float EdgeMargin = 16;

/// Slides a bubble sideways until it lies within its parent, which spans the screen's width, keeping its tail over
/// what it explains. On a narrow portrait screen a bubble beside an edge would otherwise leave the screen.
void KeepWithin(Object& label, Ref<Object> parent)
{
    const Rect area = RectOf(parent)->LocalRect();
    const float x = label.LocalPosition().x;
    for (const Ref<Object>& bubble : label.Children()) {
        const Rect rect = RectOf(bubble)->LocalRect();
        const float left = x + bubble->LocalPosition().x + rect.min.x;
        const float right = x + bubble->LocalPosition().x + rect.max.x;
        float shift = 0;
        if (right > area.max.x - EdgeMargin)
            shift = area.max.x - EdgeMargin - right;
        if (left + shift < area.min.x + EdgeMargin)
            shift = area.min.x + EdgeMargin - left;
        if (shift == 0)
            continue;
        bubble->SetLocalPosition(bubble->LocalPosition() + Vec3{shift, 0, 0});
        // The tail is the small piece along the bubble's lower edge; it stays within the bubble's rounded ends.
        for (const Ref<Object>& part : bubble->Children()) {
            const float width = RectOf(part)->Size().x;
            if (width >= rect.Size().x / 8)
                continue;
            const float end = rect.Size().x / 2 - width - EdgeMargin;
            Vec3 at = part->LocalPosition();
            at.x = std::clamp(at.x - shift, rect.Center().x - end, rect.Center().x + end);
            part->SetLocalPosition(at);
        }
    }
}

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
    KeepWithin(*currentSpeechLabel->GetObject(), parent);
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
