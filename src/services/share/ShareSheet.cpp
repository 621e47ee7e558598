/*
 * Builds the shared text, remembers it for LastShared, passes it to the clipboard function if one
 * is set, and posts Shared as the result.
 */
#include "services/share/ShareSheet.h"

#include "services/Services.h"

namespace ShareSheet {
namespace {

std::function<void(const std::string&)> clipboard;
std::string lastShared;

} // namespace

void Share(const std::string& text, const std::string& link, const Trackable* owner,
           std::function<void(ShareResult)> completed)
{
    // Text "Hi" with link "L" gives "Hi\nL"; an empty link adds no line break.
    lastShared = link.empty() ? text : text + '\n' + link;
    if (clipboard)
        clipboard(lastShared);
    if (completed)
        Services::Post(owner, [completed = std::move(completed)] { completed(ShareResult::Shared); });
}

const std::string& LastShared()
{
    return lastShared;
}

void SetClipboard(std::function<void(const std::string&)> copy)
{
    clipboard = std::move(copy);
}

} // namespace ShareSheet
