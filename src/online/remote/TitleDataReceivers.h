#pragma once

#include "services/backend/BackendTypes.h"

#include <string>
#include <vector>

/// The game's remote configuration: the title data that the start-up asks for, and the services each value goes to.
/// Values live in memory until the process ends; an absent key leaves its built-in value.
class TitleDataReceivers {
public:
    /// In the order the request names them.
    static const std::vector<std::string>& Keys();
    /// Each value is applied on its own: one that does not parse, or that its receiver refuses, leaves that receiver
    /// as it was. Unknown keys are passed over.
    static void Apply(const DataRecords& answer);
};
