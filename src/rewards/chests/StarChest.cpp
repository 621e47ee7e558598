/*
 * Keeps a three-star bar in step with the profile's star events while the component is enabled. An
 * ordinary change redraws the remainder; a completed chest first shows a full bar, and notSetable
 * holds off the ordinary handler until a delayed call redraws it.
 */
#include "rewards/chests/StarChest.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/tooltips/ToolTipsController.h"
#include "menu/widgets/BasicSlider.h"

#include <fmt/format.h>

REFLECT(StarChest, FIELDS(BasicSlider, chestImage), OPTIONAL(infoText))

void StarChest::OnEnable()
{
    BasicSlider->InitValue(PlayerProfile::Star() % StarsPerChest, StarsPerChest);
    PlayerProfile::OnStarChanged.Add(this, &StarChest::HandleStarCountChanged);
    PlayerProfile::OnStarCompleted.Add(this, &StarChest::HandleStarCompleted);
}

void StarChest::OnDisable()
{
    // Pairs with OnEnable; without it, enabling again would add the handlers twice.
    PlayerProfile::OnStarChanged.RemoveAll(this);
    PlayerProfile::OnStarCompleted.RemoveAll(this);
}

void StarChest::HandleStarCountChanged(int totalStarCount)
{
    if (!notSetable)
        BasicSlider->InitValue(totalStarCount % StarsPerChest, StarsPerChest);
}

void StarChest::HandleStarCompleted(int)
{
    // The remainder of a multiple of three is 0, so the full bar has to be set explicitly.
    BasicSlider->InitValue(StarsPerChest, StarsPerChest);
    notSetable = true;
    CallAfter(0.2f, [this] {
        // Reads the star count afresh, which catches up with changes ignored during the 0.2
        // seconds.
        BasicSlider->InitValue(PlayerProfile::Star() % StarsPerChest, StarsPerChest);
        notSetable = false;
    });
}

void StarChest::SetValue(int value)
{
    // Goes straight to the bar, without looking at notSetable.
    BasicSlider->Updatevalue(value);
}

void StarChest::OnPointerClick(const PointerEvent&)
{
    // With 7 stars the remainder is 1, so 2 are needed; with 6 it is 3, never 0.
    const int needed = StarsPerChest - PlayerProfile::Star() % StarsPerChest;
    std::string first;
    LocalizationController::GetTranslateText("ToolTips", "starChest_1", [&](const std::string& text) { first = text; });
    LocalizationController::GetTranslateText("ToolTips", "starChest_2", [&](const std::string& second) {
        const Ref<ToolTipsController> tips = ToolTipsController::Instance();
        const Ref<MenuController> menu = MenuController::Existing();
        if (!tips)
            return;
        const Ref<Object> parent = menu && menu->topHeader ? menu->topHeader->GetObject() : GetObject()->Root();
        tips->ShowElement(fmt::format("{} {} {}", first, needed, second), GetObject(), parent);
    });
}
