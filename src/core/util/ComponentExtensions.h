#pragma once

#include "engine/scene/Component.h"

// Each gives an empty handle when it finds nothing.

namespace ComponentExtensions {

/// The direct children only.
template <class T>
Ref<T> TryGetComponentInChildren(const Component& from)
{
    for (const Ref<Object>& child : from.GetObject()->Children())
        if (Ref<T> found = child->GetComponent<T>())
            return found;
    return nullptr;
}

template <class T>
Ref<T> TryGetComponentInSelfOrChildren(const Component& from)
{
    const Ref<T> own = from.GetComponent<T>();
    return own ? own : TryGetComponentInChildren<T>(from);
}

/// Every active object of the whole hierarchy, from its top down.
template <class T>
Ref<T> TryGetComponentInSelfOrChildrenRecursive(const Component& from)
{
    const Ref<Object> root = from.GetObject()->Root();
    return root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr;
}

} // namespace ComponentExtensions

namespace ExtensionHelpers {

/// The nearest ancestor that has a T; never the object itself.
template <class T>
Ref<Object> GetFirstParentWithComponent(const Object& from)
{
    Ref<Object> ancestor = from.Parent();
    while (ancestor && !ancestor->GetComponent<T>())
        ancestor = ancestor->Parent();
    return ancestor;
}

} // namespace ExtensionHelpers
