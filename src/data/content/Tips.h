#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/assets/Assets.h"

/// The loading screen's tips. Tip i is shown by the text key "GameTips_" and i.
struct GameTipsScriptableObject : Asset {
    std::vector<std::string> texts;
    RECORD(GameTipsScriptableObject, texts)
};

struct ToolTipsScriptableObject : Asset {
    std::vector<IdPair<std::string, std::string>> toolTips;

    /// Empty for an unknown id.
    std::string GetToolTip(const std::string& idOfToolTip) const;

    RECORD(ToolTipsScriptableObject, toolTips)
};
