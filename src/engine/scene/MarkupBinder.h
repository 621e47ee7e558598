#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/MarkupScope.h"

namespace Markup {

/// Fills the fields of components. Values are collected while the objects are built and written afterwards, in the same
/// order, when every id is known.
class Binder {
public:
    void Track(Component& component, const XmlElement& element);
    void Set(Component& component, Attribute attribute);
    /// The element's tag is the field's name.
    void Set(Component& component, const XmlElement& element, const Scope& scope);
    /// Writes everything and checks that no required reference is left empty.
    void Finish();

private:
    std::vector<Action> writes;
    std::vector<std::pair<Component*, const XmlElement*>> components;
};

} // namespace Markup
