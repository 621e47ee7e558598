#pragma once

#include "engine/assets/XmlFile.h"
#include "engine/base/Reflect.h"

#include <map>

class Object;

namespace Markup {

struct Scope;

/// An attribute with its style and parameters filled in. The ids in it belong to `scope`, which for a value passed as a
/// parameter is the file that passed it.
struct Attribute {
    std::string name;
    std::string value;
    const XmlElement* element;
    const Scope* scope;

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// One use of one file: its parameters and its ids.
struct Scope {
    struct Named {
        Object* object;
        /// The scope of the file that the object uses, if it uses one.
        const Scope* inner;
    };

    std::map<std::string, Attribute, std::less<>> parameters;
    std::map<std::string, Named, std::less<>> ids;
    /// Of the file that this file's root uses; its ids count as this file's too.
    const Scope* inherited = nullptr;
    Object* root = nullptr;
    /// Where the children given at the place of use go.
    Object* slot = nullptr;

    /// An attribute that is only a parameter, and empty, is left out.
    std::vector<Attribute> Resolve(const XmlElement& element) const;
    /// False when the element's "if" is empty or "false", or its "unless" is anything else.
    bool Includes(const XmlElement& element) const;
    /// "id", or "id/id" to reach into a used file. Null when unknown.
    const Named* Find(std::string_view path) const;

private:
    Attribute Substitute(const XmlElement& element, const std::string& name, const std::string& value) const;
};

} // namespace Markup
