/*
 * Shows a message on a copy of a hidden notice, which rises, is destroyed and then sets off the
 * event.
 */
#include "menu/widgets/NoAdsToolTip.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

REFLECT(NoAdsToolTip, FIELDS(messageText))

namespace {

constexpr float Rise = 100;
constexpr float RiseSeconds = 2;

} // namespace

void NoAdsToolTip::SetMessage(const std::string& message)
{
    // The text goes into the model before the copy is made, so that the copy carries it.
    messageText->SetText(message);
    const Ref<Object> notice = Instantiate(messageText->GetObject()->Parent(), GetObject());
    notice->SetActive(true);
    Tween::LocalMoveY(notice, Rise, RiseSeconds).SetRelative().SetUnscaled().OnComplete(this, [this, notice] {
        Destroy(notice);
        OnPressedQuit.SafeInvoke();
    });
}
