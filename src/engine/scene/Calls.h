#pragma once

#include "engine/scene/Component.h"

/// Listeners authored in markup, kept apart from those that code adds to an Event.
///
///     onClick="GiftPopup.OnPressedClaim; #panel.Object.SetActive(false)"
///
/// Without an id the target is the nearest such component on the way up, or else the only one in the file.
struct Calls {
    struct Call {
        Ref<Object> target;
        /// A component's type, or "Object".
        std::string type;
        std::string method;
        std::optional<std::string> argument;
        RECORD(Call, target, type, method, argument)
    };

    std::vector<Call> list;
    RECORD(Calls, list)

    /// A call that was authored without an argument gets `value`, such as a toggle's "true".
    void Invoke(std::string_view value = {}) const;
};

/// The first component that is of the named type or derives from it.
Component* FindComponentNamed(const Object& object, std::string_view typeName);
