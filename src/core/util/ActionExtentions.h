#pragma once

#include <functional>

namespace ActionExtentions {

/// For a single callback, which may be empty. An Event has its own SafeInvoke.
template <class... Parameters, class... Args>
void SafeInvoke(std::function<void(Parameters...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace ActionExtentions
