/*
 * Works out what an element's attributes mean at one use of a file. Resolve merges styles with the
 * element's own attributes and Includes tests its conditions; both expand parameters through
 * Substitute. Find follows id paths through the scopes of used files, which are linked by plain
 * pointers and must outlive the lookups.
 */
#include "engine/scene/MarkupScope.h"

#include "engine/base/Text.h"

#include <algorithm>

#include <fmt/format.h>

namespace Markup {
namespace {

const XmlElement& FindStyle(const Attribute& use, std::string_view name)
{
    if (const XmlElement* sheet = ReadXmlFile("Kit/Styles.xml"))
        for (const XmlElement& style : sheet->children)
            if (const std::string* id = style.Find("id"); id && *id == name)
                return style;
    use.Fail("no such style");
}

} // namespace

void Attribute::Fail(std::string_view problem) const
{
    element->Fail(fmt::format("{}=\"{}\": {}", name, value, problem));
}

Attribute Scope::Substitute(const XmlElement& element, const std::string& name, const std::string& value) const
{
    Attribute result{name, value, &element, this};
    for (size_t start = 0; (start = result.value.find("${", start)) != std::string::npos;) {
        const size_t end = result.value.find('}', start);
        const auto parameter = parameters.find(result.value.substr(start + 2, end - start - 2));
        if (end == std::string::npos || parameter == parameters.end())
            result.Fail("no such parameter");
        const Attribute& given = parameter->second;
        // A value that is nothing but one parameter keeps the passer's element and scope, so its
        // ids and its errors belong there. Mixed text stays with this scope.
        if (start == 0 && end + 1 == result.value.size())
            return {name, given.value, given.element, given.scope};
        result.value.replace(start, end + 1 - start, given.value);
        // Skipping the inserted text keeps it from being expanded again. With n = "12", "a${n}b"
        // becomes "a12b" and the search goes on at 3.
        start += given.value.size();
    }
    return result;
}

std::vector<Attribute> Scope::Resolve(const XmlElement& element) const
{
    std::vector<Attribute> resolved;
    const auto set = [&](Attribute attribute) {
        // The later value wins and also moves to the end. Styles are set in the order listed, then
        // the element's own attributes.
        std::erase_if(resolved, [&](const Attribute& earlier) { return earlier.name == attribute.name; });
        resolved.push_back(std::move(attribute));
    };

    if (const std::string* styles = element.Find("style")) {
        const Attribute use = Substitute(element, "style", *styles);
        for (const std::string& styleName : Text::Words(use.value))
            for (const auto& [name, value] : FindStyle(use, styleName).attributes)
                if (name != "id")
                    set({name, value, &element, this});
    }
    for (const auto& [name, value] : element.attributes) {
        if (name == "style" || name == "if" || name == "unless")
            continue;
        // A parameter that turns out empty leaves a style's value standing, whereas an attribute
        // written as empty replaces it.
        if (Attribute attribute = Substitute(element, name, value); !attribute.value.empty() || value.empty())
            set(std::move(attribute));
    }
    return resolved;
}

bool Scope::Includes(const XmlElement& element) const
{
    const auto holds = [&](const std::string& name, bool whenAbsent) {
        const std::string* condition = element.Find(name);
        if (!condition)
            return whenAbsent;
        const std::string value = Substitute(element, name, *condition).value;
        return !value.empty() && value != "false";
    };
    return holds("if", true) && !holds("unless", false);
}

const Scope::Named* Scope::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const auto found = ids.find(path.substr(0, slash));
    // Once the first part is known here, the inherited scope is not asked, even if the rest of the
    // path leads nowhere.
    if (found == ids.end())
        return inherited ? inherited->Find(path) : nullptr;
    if (slash == path.npos)
        return &found->second;
    return found->second.inner ? found->second.inner->Find(path.substr(slash + 1)) : nullptr;
}

} // namespace Markup
