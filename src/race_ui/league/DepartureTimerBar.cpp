#include "race_ui/league/DepartureTimerBar.h"

#include "core/save/StoredValue.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"

REFLECT(DepartureTimerBar, FIELDS(perfectLaunchText))

namespace {
constexpr StoredFlag PerfectLaunchShowed{"ShowedPerfectLaunchToolTip", StoredFlag::IsOne};
} // namespace

bool DepartureTimerBar::IsPerfectLaunchShowed()
{
    return PerfectLaunchShowed.Get();
}

void DepartureTimerBar::SetIsPerfectLaunchShowed(bool showed)
{
    PerfectLaunchShowed.Set(showed);
}

void DepartureTimerBar::SetPerfectLaunchText(const std::string& text, bool animate)
{
    perfectLaunchText->SetText(PlayerCarAbilityViewController::limitlessPerfect ? "∞" : text);
    if (animate)
        Tween::PunchScale(perfectLaunchText, 0.4f, 0.4f);
}
