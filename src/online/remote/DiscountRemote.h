#pragma once

#include "engine/scene/Component.h"

class Label;

/// A discount on one pack of the shop, from the title data.
struct PackData {
    std::string packName;
    std::string discountedValue;
    RECORD(PackData, packName, discountedValue)
};

/// The shop's pack discounts in force, and on a pack's view the ribbon that shows its own. Only the text changes:
/// nothing is priced differently.
class DiscountRemote : public Component {
    COMPONENT(DiscountRemote, Component)

public:
    /// The text shown for a pack that is on no list.
    static constexpr char NoValue[] = "Indirimli değer bulunamadı.";

    inline static std::vector<PackData> packDatas;

    /// Exactly that name, in its case.
    static bool IsDiscountedPack(const std::string& packName);
    static std::string DiscountedValue(const std::string& packName);

    void CheckDiscount(const std::string& packName);
    void GetDiscountValue(const std::string& packName);

    Ref<Object> discountedRibbon;
    Ref<Label> discountText;
    std::string discountedValueText;
};
