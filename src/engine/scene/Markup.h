#pragma once

#include "engine/assets/XmlFile.h"
#include "engine/scene/Component.h"

/// Builds objects from XML; docs/markup.md describes the format. Anything wrong throws a MarkupError.
namespace Markup {

/// `parent` is inactive, so that nothing wakes before all of it is bound.
Ref<Object> BuildObject(const std::string& path, Object& parent);
void BuildScene(const std::string& path, Object& holder);

/// A static one of these lets every object take one more attribute, as the interface does with "anchor" and "size".
/// An element's attributes are applied in the order in which they were registered. `apply` refuses a bad value.
struct ObjectAttribute {
    ObjectAttribute(std::string_view name, bool (*apply)(Object& object, std::string_view value));
};

} // namespace Markup
