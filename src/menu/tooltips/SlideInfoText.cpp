/*
 * Moves a label from one point to another, then schedules its hiding once the move completes.
 */
#include "menu/tooltips/SlideInfoText.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

REFLECT(SlideInfoText, FIELDS(info, borPoint, targetPosition), HANDLERS(Close))

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float ShownSeconds = 2;

} // namespace

void SlideInfoText::SetAnimation(const std::string& message)
{
    // A hide still pending from the previous message would otherwise cut the new one short.
    CancelCalls();
    info->SetActive(false);
    info->SetText(message);
    info->GetObject()->SetPosition(borPoint->Position());
    info->SetActive(true);
    // Stops an earlier slide from competing for the label's position.
    Tween::KillOn(info);
    Tween::Move(info, targetPosition->Position(), SlideSeconds).OnComplete(this, [this] {
        CallAfter(ShownSeconds, [this] { Close(); });
    });
}

void SlideInfoText::Close()
{
    info->SetActive(false);
}
