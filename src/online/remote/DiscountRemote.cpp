/*
 * Looks packs up by name in the shared packDatas list, which the title data replaces as a whole,
 * and shows the result on a ribbon and a label. With duplicate names the first entry gives the
 * value.
 */
#include "online/remote/DiscountRemote.h"

#include "core/localization/LocalizationController.h"
#include "engine/ui/Label.h"

#include <algorithm>

REFLECT(DiscountRemote, FIELDS(discountedRibbon, discountText))

bool DiscountRemote::IsDiscountedPack(const std::string& packName)
{
    return std::ranges::any_of(packDatas, [&](const PackData& data) { return data.packName == packName; });
}

std::string DiscountRemote::DiscountedValue(const std::string& packName)
{
    const auto found = std::ranges::find(packDatas, packName, &PackData::packName);
    return found == packDatas.end() ? NoValue : found->discountedValue;
}

void DiscountRemote::CheckDiscount(const std::string& packName)
{
    discountedRibbon->SetActive(IsDiscountedPack(packName));
}

void DiscountRemote::GetDiscountValue(const std::string& packName)
{
    discountedValueText = DiscountedValue(packName);
    // The callback reads the member when it runs, so a late translation shows the latest value
    // asked for.
    LocalizationController::GetTranslateText("GeneralTables", "DiscountText", [this](const std::string& text) {
        discountText->SetText(text + " " + discountedValueText);
    });
}
