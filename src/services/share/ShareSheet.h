#pragma once

#include "engine/base/Event.h"

enum class ShareResult { Unknown, Shared, NotShared };

/// Sharing on a desktop: the text goes to the clipboard.
namespace ShareSheet {

/// The link follows the text on a line of its own. `completed` ends with `owner`, which may be null.
void Share(const std::string& text, const std::string& link, const Trackable* owner,
           std::function<void(ShareResult)> completed);
const std::string& LastShared();
void SetClipboard(std::function<void(const std::string&)> copy);

} // namespace ShareSheet
