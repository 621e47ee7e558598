/*
 * Describes C++ types at run time as tables of function pointers, so that code holding only a
 * void* can parse, format, copy and walk a value. TypeOf asks ValueTraits for a type's table once
 * and keeps it; the RECORD macros give a struct a Fields function that lists its members, and
 * RecordType pairs that list with the address of a real object. Element and field types are held
 * as functions and called only when needed, so a record may hold a list of its own type without
 * its table waiting on itself.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// One field table per type serves markup, JSON and the copying of objects. A field may be a bool, int, int64, float,
// double, string, enum class, Vec2/3/4, Color, Curve, Ref, asset, a RECORD, or a vector, optional or shared_ptr of
// those. Any other type joins in by specialising TextForm.

struct RecordType;

/// How a value is read, written and copied without knowing its C++ type.
struct ValueType {
    enum class Kind { Bool, Integer, Real, Text, Asset, List, Nullable, Record, Link };

    // Says which group of pointers below is filled in. The others stay null, so test the kind
    // before calling through one.
    Kind kind;
    // May be left null by the traits; TypeOf then supplies plain assignment.
    void (*copy)(void* to, const void* from) = nullptr;

    // Bool to Asset
    bool (*parse)(void* value, std::string_view text) = nullptr;
    // Gives an empty string for a type whose TextForm has no Format, such as Curve.
    std::string (*format)(const void* value) = nullptr;

    // List, and Nullable as a list of at most one
    const ValueType& (*element)() = nullptr;
    size_t (*size)(const void* list) = nullptr;
    /// Leaves `count` new elements.
    void (*reset)(void* list, size_t count) = nullptr;
    // The index must be below the size. A Nullable ignores the index but must hold a value, so
    // reset it to 1 before writing into an empty one.
    void* (*at)(void* list, size_t index) = nullptr;

    const RecordType& (*record)() = nullptr;

    // Link
    Trackable* (*target)(const void* link) = nullptr;
    /// False when the target is of the wrong type.
    bool (*bind)(void* link, Trackable* target) = nullptr;
};

struct Field {
    std::string_view name;
    const ValueType& (*type)();
    // Takes the start of the record that declares the field; for an inherited field that is the
    // base part, not the derived object.
    void* (*address)(void* record);
    /// Markup may leave this reference unbound.
    bool optional = false;
};

/// A field of one particular record.
struct BoundField {
    const Field* field = nullptr;
    // Points into the record itself, so it goes stale once the record moves or dies, or a list
    // that holds it is reset.
    void* value = nullptr;

    explicit operator bool() const { return field != nullptr; }
    // Only for a bound field; an empty one has no type to ask for, so test it first.
    const ValueType& Type() const { return field->type(); }
};

struct RecordType {
    std::string_view name;
    std::vector<Field> fields;
    const RecordType* base = nullptr;
    // Null when there is no base. Otherwise it must be applied before any function of the base's
    // fields is called.
    void* (*toBase)(void* record) = nullptr;

    /// The base's fields come first.
    std::vector<BoundField> Bind(void* record) const;
    /// The same, added to the end of `bound`, for a caller that binds many records and keeps one list.
    void BindInto(void* record, std::vector<BoundField>& bound) const;
    // Empty when neither this record nor its bases have the name.
    BoundField Find(void* record, std::string_view fieldName) const;
};

/// Specialise with `static std::optional<T> Parse(std::string_view)`, and `static std::string Format(const T&)` if the
/// value is ever written.
template <class T>
struct TextForm;

/// Specialised by the layers that bring kinds of their own, with `static ValueType Describe()`.
template <class T>
struct ValueTraits;

// Each T has one table, built on the first call and kept for the rest of the program, so its
// address may be stored.
template <class T>
const ValueType& TypeOf()
{
    static const ValueType type = [] {
        ValueType described = ValueTraits<T>::Describe();
        // Assignment of a record takes the whole struct, including members that its field table
        // does not list.
        if (!described.copy)
            described.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        return described;
    }();
    return type;
}

#define FIVELANE_TEXT_FORM(T)                                                                                          \
    template <>                                                                                                        \
    struct TextForm<T> {                                                                                               \
        static std::optional<T> Parse(std::string_view text);                                                          \
        static std::string Format(const T& value);                                                                     \
    }
FIVELANE_TEXT_FORM(bool);
FIVELANE_TEXT_FORM(int);
FIVELANE_TEXT_FORM(std::int64_t);
FIVELANE_TEXT_FORM(float);
FIVELANE_TEXT_FORM(double);
FIVELANE_TEXT_FORM(std::string);
// "1 2 3"; a single number stands for every component.
FIVELANE_TEXT_FORM(Vec2);
FIVELANE_TEXT_FORM(Vec3);
FIVELANE_TEXT_FORM(Vec4);
FIVELANE_TEXT_FORM(Color);
#undef FIVELANE_TEXT_FORM

template <>
struct TextForm<Curve> {
    static std::optional<Curve> Parse(std::string_view text) { return Curve::Parse(text); }
};

// Reading goes through ParseEnum, but writing gives the number: an enumerator with the value 2 is
// formatted as "2".
template <class T>
requires std::is_enum_v<T>
struct TextForm<T> {
    static std::optional<T> Parse(std::string_view text) { return ParseEnum<T>(text); }
    static std::string Format(T value) { return std::to_string(int(value)); }
};

// TextForm is only declared for a general T, so a type without a specialisation is incomplete and
// fails this test.
template <class T>
concept HasTextForm = requires(std::string_view text)
{
    TextForm<T>::Parse(text);
};

// A derived struct inherits the alias and passes too, so without a DERIVED_RECORD of its own it
// would show just the fields of its base.
template <class T>
concept IsRecord = requires
{
    typename T::RecordSelf;
};

class Asset;

template <HasTextForm T>
struct ValueTraits<T> {
    static ValueType Describe()
    {
        using enum ValueType::Kind;
        // Bool is tested first below because it is an integral type as well. An enum counts as
        // Integer, and what is neither whole nor floating, such as Vec3 or Color, counts as Text.
        constexpr bool whole = std::is_integral_v<T> || std::is_enum_v<T>;
        return {.kind = std::is_same_v<T, bool>       ? Bool
                        : whole                       ? Integer
                        : std::is_floating_point_v<T> ? Real
                                                      : Text,
                .parse =
                    [](void* value, std::string_view text) {
                        // If parsing fails, the value keeps what it held and the caller gets
                        // false, so a default set beforehand survives.
                        auto parsed = TextForm<T>::Parse(text);
                        if (parsed)
                            *static_cast<T*>(value) = std::move(*parsed);
                        return parsed.has_value();
                    },
                .format = []([[maybe_unused]] const void* value) -> std::string {
                    if constexpr (requires(const T& v) { TextForm<T>::Format(v); })
                        return TextForm<T>::Format(*static_cast<const T*>(value));
                    else
                        return {};
                }};
    }
};

template <IsRecord T>
struct ValueTraits<T> {
    static ValueType Describe() { return {.kind = ValueType::Kind::Record, .record = &T::template Fields<>}; }
};

// Elements must be default-constructible, because copy and reset first fill a list with default
// ones and write to them afterwards.
template <class T>
struct ValueTraits<std::vector<T>> {
    using List = std::vector<T>;
    static ValueType Describe()
    {
        return {.kind = ValueType::Kind::List,
                .copy =
                    [](void* to, const void* from) {
                        // Each element goes through the copy of its own type, so a list of
                        // shared_ptr to plain values gets new objects instead of sharing the old
                        // ones. The list is built aside and moved in last, so `to` and `from` may
                        // be the same.
                        const List& source = *static_cast<const List*>(from);
                        List copy(source.size());
                        for (size_t i = 0; i < source.size(); ++i)
                            TypeOf<T>().copy(&copy[i], &source[i]);
                        *static_cast<List*>(to) = std::move(copy);
                    },
                .element = &TypeOf<T>,
                .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
                .reset = [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
                .at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
    }
};

namespace detail {

// Serves both optional and shared_ptr: Make builds a full holder from a value, and a default
// Holder is the empty one. The size is 0 or 1, and resetting to any count above 0 leaves one
// default value.
template <class Holder, class T, Holder (*Make)(const T&)>
ValueType DescribeNullable()
{
    return {.kind = ValueType::Kind::Nullable,
            .copy =
                [](void* to, const void* from) {
                    // A full source is rebuilt from its value, so a copied shared_ptr points to an
                    // object of its own.
                    const Holder& source = *static_cast<const Holder*>(from);
                    *static_cast<Holder*>(to) = source ? Make(*source) : Holder{};
                },
            .element = &TypeOf<T>,
            .size = [](const void* holder) { return size_t(bool(*static_cast<const Holder*>(holder))); },
            .reset = [](void* holder, size_t count) { *static_cast<Holder*>(holder) = count ? Make(T{}) : Holder{}; },
            .at = [](void* holder, size_t) -> void* { return &**static_cast<Holder*>(holder); }};
}

} // namespace detail

template <class T>
struct ValueTraits<std::optional<T>> {
    static std::optional<T> Make(const T& value) { return value; }
    static ValueType Describe() { return detail::DescribeNullable<std::optional<T>, T, &Make>(); }
};

// Pointers to assets are excluded, which leaves their traits free to be specialised elsewhere with
// the Asset kind.
template <class T>
requires(!std::derived_from<T, Asset>) struct ValueTraits<std::shared_ptr<T>> {
    static std::shared_ptr<T> Make(const T& value) { return std::make_shared<T>(value); }
    static ValueType Describe() { return detail::DescribeNullable<std::shared_ptr<T>, T, &Make>(); }
};

// Binding assigns before it tests, so a target that is null or of the wrong type empties the link
// as well as returning false. Copying a link copies the handle, and both then follow the same
// target.
template <class T>
struct ValueTraits<Ref<T>> {
    static ValueType Describe()
    {
        return {.kind = ValueType::Kind::Link,
                .target = [](const void* link) -> Trackable* { return static_cast<const Ref<T>*>(link)->Get(); },
                .bind = [](void* link,
                           Trackable* target) { return bool(*static_cast<Ref<T>*>(link) = dynamic_cast<T*>(target)); }};
    }
};

// Kept apart from the name in front of it, so that the preprocessor sees no call to
// FIVELANE_EACH_AGAIN until the next scan.
#define FIVELANE_PARENS ()
// Each level passes its argument four times through the one below, giving 4 x 4 x 4 = 64 innermost
// scans, and a further scan unrolls one more item. A record with far more fields than that is left
// with unexpanded macro names and does not compile; another level would make room.
#define FIVELANE_RESCAN(...) FIVELANE_RESCAN3(FIVELANE_RESCAN3(FIVELANE_RESCAN3(FIVELANE_RESCAN3(__VA_ARGS__))))
#define FIVELANE_RESCAN3(...) FIVELANE_RESCAN2(FIVELANE_RESCAN2(FIVELANE_RESCAN2(FIVELANE_RESCAN2(__VA_ARGS__))))
#define FIVELANE_RESCAN2(...) FIVELANE_RESCAN1(FIVELANE_RESCAN1(FIVELANE_RESCAN1(FIVELANE_RESCAN1(__VA_ARGS__))))
#define FIVELANE_RESCAN1(...) __VA_ARGS__
// An empty list expands to nothing, so a record without fields is allowed.
#define FIVELANE_EACH(macro, ...) __VA_OPT__(FIVELANE_RESCAN(FIVELANE_EACH_STEP(macro, __VA_ARGS__)))
// Expands the macro for the first item and leaves a postponed call for the rest: a, b, c becomes
// macro(a) and a pending step for b, c. A macro cannot expand inside itself, hence the detour
// through FIVELANE_EACH_AGAIN.
#define FIVELANE_EACH_STEP(macro, first, ...)                                                                          \
    macro(first) __VA_OPT__(, FIVELANE_EACH_AGAIN FIVELANE_PARENS(macro, __VA_ARGS__))
#define FIVELANE_EACH_AGAIN() FIVELANE_EACH_STEP
// Makes one table entry: for `coins`, the name "coins", the type taken from the member's
// declaration, and a function from the record's address to the member's. `optional` keeps its
// default of false.
#define FIVELANE_FIELD(member)                                                                                         \
    ::Field                                                                                                            \
    {                                                                                                                  \
#member, &TypeOf < decltype(Self::member)>,                                                                    \
            [](void* record) -> void* { return &static_cast<Self*>(record)->member; }                                  \
    }

/// Inside a struct, after its members: `RECORD(Prize, coins, diamonds)`. JSON keeps this order.
#define RECORD(Name, ...)                                                                                              \
    using RecordSelf = Name;                                                                                           \
    template <class Self = Name>                                                                                       \
    static const RecordType& Fields()                                                                                  \
    {                                                                                                                  \
        static const RecordType recordType{#Name, {FIVELANE_EACH(FIVELANE_FIELD, __VA_ARGS__)}};                       \
        return recordType;                                                                                             \
    }

/// The same for a struct that adds to another record.
#define DERIVED_RECORD(Name, BaseName, ...)                                                                            \
    using RecordSelf = Name;                                                                                           \
    template <class Self = Name>                                                                                       \
    static const RecordType& Fields()                                                                                  \
    {                                                                                                                  \
        static const RecordType recordType{                                                                            \
            #Name,                                                                                                     \
            {FIVELANE_EACH(FIVELANE_FIELD, __VA_ARGS__)},                                                              \
            &BaseName::template Fields<>(),                                                                            \
            [](void* record) -> void* { return static_cast<BaseName*>(static_cast<Self*>(record)); }};                 \
        return recordType;                                                                                             \
    }
