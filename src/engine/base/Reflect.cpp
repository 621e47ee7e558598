/*
 * Implements the lookup of a record's fields and the text forms of the basic types. Binding walks
 * from the base record down to the derived one and pairs each field with its address in the given
 * object; nothing is copied, so the results are valid only while that object stays in place.
 */
#include "engine/base/Reflect.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace {

template <class Vector>
std::optional<Vector> ParseVector(std::string_view text)
{
    const auto words = Text::Words(text);
    // Empty text has zero words and is turned away here, which also keeps the modulo below from
    // dividing by zero.
    if (words.size() != 1 && words.size() != size_t(Vector::length()))
        return std::nullopt;
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        // With one word the index is always 0, so "2" gives (2, 2, 2); with three words it is
        // simply i.
        const auto number = Text::ParseFloat(words[i % words.size()]);
        if (!number)
            return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}

} // namespace

std::vector<BoundField> RecordType::Bind(void* record) const
{
    std::vector<BoundField> bound;
    BindInto(record, bound);
    return bound;
}

void RecordType::BindInto(void* record, std::vector<BoundField>& bound) const
{
    // The field functions of the base expect a pointer to the base part, which may lie at another
    // address than the whole record.
    if (base)
        base->BindInto(toBase(record), bound);
    for (const Field& field : fields)
        bound.push_back({&field, field.address(record)});
}

BoundField RecordType::Find(void* record, std::string_view fieldName) const
{
    // A field here hides one of the same name in the base, whereas Bind lists both.
    for (const Field& field : fields)
        if (field.name == fieldName)
            return {&field, field.address(record)};
    return base ? base->Find(toBase(record), fieldName) : BoundField{};
}

// The two expressions are pasted into the function bodies, so `parsed` must use the parameter
// `text` and `formatted` the parameter `value`.
#define DEFINE_TEXT_FORM(T, parsed, formatted)                                                                         \
    std::optional<T> TextForm<T>::Parse(std::string_view text)                                                         \
    {                                                                                                                  \
        return parsed;                                                                                                 \
    }                                                                                                                  \
    std::string TextForm<T>::Format(const T& value)                                                                    \
    {                                                                                                                  \
        return formatted;                                                                                              \
    }

// Only the exact lower-case words are accepted; "True" or "1" is a failure, not false.
DEFINE_TEXT_FORM(bool, text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt,
                 fmt::to_string(value))
DEFINE_TEXT_FORM(int, Text::ParseInt(text), fmt::to_string(value))
DEFINE_TEXT_FORM(std::int64_t, Text::ParseLong(text), fmt::to_string(value))
DEFINE_TEXT_FORM(float, Text::ParseFloat(text), fmt::to_string(value))
DEFINE_TEXT_FORM(double, Text::ParseDouble(text), fmt::to_string(value))
DEFINE_TEXT_FORM(std::string, std::string(text), value)
DEFINE_TEXT_FORM(Vec2, ParseVector<Vec2>(text), fmt::format("{} {}", value.x, value.y))
DEFINE_TEXT_FORM(Vec3, ParseVector<Vec3>(text), fmt::format("{} {} {}", value.x, value.y, value.z))
DEFINE_TEXT_FORM(Vec4, ParseVector<Vec4>(text), fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w))
DEFINE_TEXT_FORM(Color, Color::FromHtml(text), "#" + value.ToHtml())
