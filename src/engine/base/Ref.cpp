/*
 * Marks a Trackable's handles as dead when it is destroyed, and names the type when an empty
 * handle is used.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

Trackable::~Trackable()
{
    lifeline->alive = false;
    lifeline->Release();
}

void detail::ThrowEmptyRef(const std::type_info& pointerType)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    // The name is that of T*, so the fallback needs a star too for pop_back to remove.
    std::string name = readable ? readable.get() : "?*";
    name.pop_back();
    throw std::logic_error("used an empty Ref<" + name + ">");
}
