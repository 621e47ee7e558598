#pragma once

#include "engine/base/Reflect.h"

/// A discount on one pack of the shop, from the title data.
struct PackData {
    std::string packName;
    std::string discountedValue;
    RECORD(PackData, packName, discountedValue)
};

/// The shop's pack discounts in force.
class DiscountRemote {
public:
    inline static std::vector<PackData> packDatas;
};
