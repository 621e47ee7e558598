/*
 * Parses a resource file into a tree of elements that know their line, and keeps that tree for the
 * life of the process. ReadXmlFile has pugixml parse the text, and Convert copies the nodes, so
 * nothing refers to the pugixml document afterwards. Syntax errors and repeated attributes both
 * end as a MarkupError that names the place.
 */
#include "engine/assets/XmlFile.h"

#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

/// Elements come in the order of the text, so lines are counted in one pass.
struct LineCounter {
    std::string_view text;
    size_t offset = 0;
    int line = 1;

    int LineAt(std::ptrdiff_t position)
    {
        for (; offset < std::min(size_t(position), text.size()); ++offset)
            line += text[offset] == '\n';
        return line;
    }
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines)
{
    XmlElement element{.tag = node.name(), .text = node.text().get(), .file = file};
    element.line = lines.LineAt(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Searches the attributes copied so far, so the second of two equal names is the one that
        // fails.
        if (element.Find(attribute.name()))
            element.Fail(fmt::format("attribute \"{}\" is given twice", attribute.name()));
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, file, lines));
    return element;
}

} // namespace

const std::string* XmlElement::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? nullptr : &found->second;
}

void XmlElement::Fail(std::string_view problem) const
{
    throw MarkupError(fmt::format("{}:{}: {}", file, line, problem));
}

const XmlElement* ReadXmlFile(const std::string& file)
{
    static std::map<std::string, XmlElement> files;
    auto& [name, root] = *files.try_emplace(file).first;
    // An empty tag marks a file that has not been parsed, so one that was missing or broken is
    // tried again at the next call.
    if (root.tag.empty()) {
        const auto text = Resources::Read(file);
        if (!text)
            return nullptr;
        LineCounter lines{*text};
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text->data(), text->size()); !result)
            throw MarkupError(fmt::format("{}:{}: {}", file, lines.LineAt(result.offset), result.description()));
        // Elements hold only a view of the file name, so they get the map's own key, which
        // outlives the caller's string.
        root = Convert(document.document_element(), name, lines);
    }
    return &root;
}
