/*
 * Searches the tooltip pairs for a key and returns a copy of its text.
 */
#include "data/content/Tips.h"

#include "engine/base/Lists.h"

std::string ToolTipsScriptableObject::GetToolTip(const std::string& idOfToolTip) const
{
    const auto* tip = Lists::Find(toolTips, idOfToolTip, &IdPair<std::string, std::string>::key);
    return tip ? tip->value : std::string{};
}
