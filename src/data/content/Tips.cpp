#include "data/content/Tips.h"

#include "data/Rows.h"

std::string ToolTipsScriptableObject::GetToolTip(const std::string& idOfToolTip) const
{
    const auto* tip = Rows::Find(toolTips, idOfToolTip, &IdPair<std::string, std::string>::key);
    return tip ? tip->value : std::string{};
}
