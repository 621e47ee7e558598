#pragma once

#include <vector>

/// The components of one kind that are between their enable and disable hooks.
template <class T>
std::vector<T*>& EnabledList()
{
    // Never destroyed, since objects may outlive any static.
    static auto* list = new std::vector<T*>;
    return *list;
}
