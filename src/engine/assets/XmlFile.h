#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// An element of a resource file, which remembers where it was written.
struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The text between its tags.
    std::string text;
    std::string_view file;
    int line = 0;

    /// Null when the attribute is absent.
    const std::string* Find(std::string_view name) const;
    /// Throws a MarkupError that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Its text is "file:line: problem".
struct MarkupError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The root element of a resource file such as "Kit/Popup.xml", parsed once. Null when there is no such file; broken
/// XML throws a MarkupError.
const XmlElement* ReadXmlFile(const std::string& file);
