#pragma once

#include "engine/assets/XmlFile.h"
#include "engine/base/Random.h"
#include "engine/model/ModelScope.h"

#include <initializer_list>

/// Reads the attributes of one use of an element of a model file. Each can be taken once, and Finish rejects those that
/// nothing took. A reader without a fallback fails when its attribute is absent. Failures are MarkupErrors.
class ModelElement {
public:
    ModelElement(const XmlElement& xml, const ModelScope& scope, RandomStream& random);

    const XmlElement& xml;
    const ModelScope& scope;
    RandomStream& random;

    bool Has(std::string_view name) const;
    /// The value with "${...}" filled in and one of its "a|b" alternatives picked.
    std::optional<std::string> Take(std::string_view name);
    std::optional<Color> TakeColor(std::string_view name);
    std::optional<ModelScope::Variable> TakeVariable(std::string_view name);
    /// Binds every attribute that is still there as a variable of `target`, in order.
    void TakeRest(ModelScope& target);

    std::string String(std::string_view name);
    float Number(std::string_view name, std::optional<float> fallback = {});
    int Count(std::string_view name, int fallback, int least);
    bool Flag(std::string_view name, bool fallback = false);
    /// The index of the value among the options; the first is the default.
    int Choice(std::string_view name, std::initializer_list<std::string_view> options);
    /// A single number stands for every coordinate.
    Vec2 Vector2(std::string_view name, std::optional<Vec2> fallback = {});
    Vec3 Vector3(std::string_view name, std::optional<Vec3> fallback = {});
    std::vector<float> Numbers(std::string_view name, size_t least, size_t most);
    /// "0 0, 1 0, 1 1".
    std::vector<Vec2> Points2(std::string_view name, size_t least);
    std::vector<Vec3> Points3(std::string_view name, size_t least);

    /// False when the element's "if" does not hold or its "unless" does.
    bool IsIncluded();
    const Surface& NamedSurface(std::string_view name) const;
    std::vector<Vec2> ParsePoints2(std::string_view text, size_t least) const;

    void Finish() const;
    [[noreturn]] void Fail(std::string_view problem) const { xml.Fail(problem); }

private:
    std::optional<float> TryEvaluate(std::string_view text) const;
    float Evaluate(std::string_view text) const;
    std::string Substitute(std::string_view text) const;
    bool Holds(std::string_view condition) const;
    template <class Point>
    std::vector<Point> ParsePoints(std::string_view text, size_t least) const;

    std::vector<bool> isTaken;
};
