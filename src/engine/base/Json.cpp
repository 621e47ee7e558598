/*
 * Moves values between JSON text and memory, guided by a ValueType that describes how a value is
 * laid out. Reading first parses the whole text into a tree and then fills the value by recursion,
 * carrying a path such as "$.Items[2]" for error messages. Writing walks the type instead and
 * appends to one string. Inner functions report trouble by throwing, and Read and SplitObject turn
 * that into their return values.
 */
#include "engine/base/Json.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Json {
namespace {

using Node = nlohmann::ordered_json;
using Kind = ValueType::Kind;

/// Keeps the recursion of reading and dumping safe from hostile text.
constexpr int MaxDepth = 64;

struct Failure : std::runtime_error {
    Failure(const std::string& where, std::string_view what) : runtime_error(fmt::format("{}: {}", where, what)) {}
};

Node ParseTree(std::string_view text)
{
    // The depth is checked while parsing, before ReadNode or dump gets to recurse over the tree.
    return Node::parse(text, [](int depth, Node::parse_event_t, Node&) {
        if (depth > MaxDepth)
            throw Failure("$", "nested too deeply");
        return true;
    });
}

std::string ScalarText(const Node& node, Kind kind)
{
    if (node.is_string())
        return node.get<std::string>();
    // An integer field accepts 1e3 as "1000" and cuts 3.7 to "3"; the plain dump would keep the
    // fraction or exponent.
    if (kind == Kind::Integer && node.is_number_float())
        return fmt::format("{:.0f}", std::trunc(node.get<double>()));
    return node.dump();
}

void ReadNode(const Node& node, const ValueType& type, void* value, Members members, const std::string& where)
{
    // Null leaves the value as it was, which is how a member keeps its default.
    if (node.is_null())
        return;

    switch (type.kind) {
    case Kind::List:
        if (!node.is_array())
            throw Failure(where, "expected a list");
        // The length is set first because the elements are then read in place.
        type.reset(value, node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            // Callers walk lists of shared records without testing each one.
            if (node[i].is_null())
                throw Failure(where, "a list holds null");
            ReadNode(node[i], type.element(), type.at(value, i), members, fmt::format("{}[{}]", where, i));
        }
        break;
    case Kind::Nullable:
        type.reset(value, 1);
        ReadNode(node, type.element(), type.at(value, 0), members, where);
        break;
    case Kind::Record:
        if (!node.is_object())
            throw Failure(where, "expected an object");
        for (const auto& member : node.items()) {
            // An unknown member is skipped unless the caller asked for refusal.
            if (const BoundField field = type.record().Find(value, member.key()))
                ReadNode(member.value(), field.Type(), field.value, members, where + "." + member.key());
            else if (members == Members::RefuseUnknown)
                throw Failure(where, fmt::format("{} has no member \"{}\"", type.record().name, member.key()));
        }
        break;
    // Links are not restored from text; WriteValue puts null in their place.
    case Kind::Link: break;
    default:
        // Lists and objects are refused before the parser of a single value sees their text.
        if (node.is_structured() || !type.parse(value, ScalarText(node, type.kind)))
            throw Failure(where, (type.kind == Kind::Asset ? "no such asset: " : "bad value: ") + node.dump());
    }
}

void WriteReal(const std::string& number, std::string& out)
{
    // Text that does not parse as a number would break the JSON, so zero replaces it. A whole
    // number gets a fraction, "3" becoming "3.0", while "0.5" and "1e+20" stay.
    if (!Text::ParseDouble(number))
        out += "0.0";
    else
        out += number.find_first_of(".e") == number.npos ? number + ".0" : number;
}

void WriteValue(const ValueType& type, void* value, std::string& out)
{
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Integer: out += type.format(value); break;
    case Kind::Real: WriteReal(type.format(value), out); break;
    case Kind::Text:
    // The library adds quotes and escapes. Bytes that are not valid UTF-8 are replaced, where the
    // default would throw.
    case Kind::Asset: out += Node(type.format(value)).dump(-1, ' ', false, Node::error_handler_t::replace); break;
    case Kind::List:
        out += '[';
        for (size_t i = 0; i < type.size(value); ++i) {
            out += i > 0 ? "," : "";
            WriteValue(type.element(), type.at(value, i), out);
        }
        out += ']';
        break;
    case Kind::Nullable:
        // A nullable value is handled as a list of no or one element.
        if (type.size(value) > 0)
            WriteValue(type.element(), type.at(value, 0), out);
        else
            out += "null";
        break;
    case Kind::Record:
        out += '{';
        for (const BoundField& field : type.record().Bind(value)) {
            // The text ends in an opening brace just before the first member, since a finished
            // value never ends in one. That decides about the comma.
            out += fmt::format("{}\"{}\":", out.back() == '{' ? "" : ",", field.field->name);
            WriteValue(field.Type(), field.value, out);
        }
        out += '}';
        break;
    case Kind::Link: out += "null"; break;
    }
}

} // namespace

std::optional<std::string> Read(std::string_view text, const ValueType& type, void* value, Members members)
{
    try {
        const Node root = ParseTree(text);
        // ReadNode would accept null and change nothing, which would look like success.
        if (root.is_null())
            return "the text is null";
        ReadNode(root, type, value, members, "$");
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string Write(const ValueType& type, const void* value)
{
    std::string out;
    // The cast is needed because WriteValue passes on plain pointers; it assigns nothing through
    // them itself.
    WriteValue(type, const_cast<void*>(value), out);
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> SplitObject(std::string_view text)
{
    try {
        const Node root = ParseTree(text);
        if (!root.is_object())
            return std::nullopt;
        std::vector<std::pair<std::string, std::string>> members;
        // Asking for text keeps numbers as written by the library: 3.7 stays "3.7" and is not cut
        // to an integer.
        for (const auto& member : root.items())
            members.emplace_back(member.key(), ScalarText(member.value(), Kind::Text));
        return members;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Json
