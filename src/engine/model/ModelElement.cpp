/*
 * Turns the attribute texts of one element into typed values. The typed readers get their text
 * through Take, which marks the attribute as taken, fills in variables and picks among
 * alternatives; what should be a number then goes to TryEvaluate, which looks names up in the
 * scope. Alternatives and expressions share one random stream, so the order of reading can change
 * the values. Finish belongs after the last reader, because it rejects whatever is still untaken.
 */
#include "engine/model/ModelElement.h"

#include "engine/base/Text.h"
#include "engine/model/Expression.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

/// No model needs more of anything in a row, and a slip of the pen should not eat all memory.
constexpr int MaxCount = 10000;
constexpr std::string_view WhiteSpace = " \t\r\n";

/// Splits outside brackets and drops empty parts.
std::vector<std::string_view> SplitOutsideBrackets(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    int depth = 0;
    // Runs one step past the end so that the last part is closed like the others. Brackets keep an
    // expression whole: split at white space, "1 (2 + 3)" gives "1" and "(2 + 3)". The parts are
    // views into `text`, which must outlive them.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (depth == 0 && separators.find(text[i]) != std::string_view::npos)) {
            if (const auto part = Text::Trim(text.substr(start, i - start)); !part.empty())
                parts.push_back(part);
            start = i + 1;
        } else {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return parts;
}

} // namespace

ModelElement::ModelElement(const XmlElement& xml, const ModelScope& scope, RandomStream& random)
    : xml(xml), scope(scope), random(random), isTaken(xml.attributes.size())
{}

bool ModelElement::Has(std::string_view name) const
{
    for (size_t i = 0; i < isTaken.size(); ++i)
        if (!isTaken[i] && xml.attributes[i].first == name)
            return true;
    return false;
}

std::optional<std::string> ModelElement::Take(std::string_view name)
{
    for (size_t i = 0; i < isTaken.size(); ++i) {
        if (isTaken[i] || xml.attributes[i].first != name)
            continue;
        isTaken[i] = true;
        // Substitution comes before the split, so a variable whose text is "oak|pine" offers
        // alternatives too.
        std::string value = Substitute(xml.attributes[i].second);
        if (value.find('|') == std::string::npos)
            return value;
        const auto alternatives = Text::Split(value, '|');
        return std::string(Text::Trim(alternatives[random.Range(0, int(alternatives.size()))]));
    }
    return std::nullopt;
}

std::optional<Color> ModelElement::TakeColor(std::string_view name)
{
    const auto text = Take(name);
    const auto color = text ? Color::FromHtml(*text) : std::nullopt;
    if (text && !color)
        Fail(fmt::format("\"{}\" is not a colour", *text));
    return color;
}

std::optional<ModelScope::Variable> ModelElement::TakeVariable(std::string_view name)
{
    const auto text = Take(name);
    if (!text)
        return std::nullopt;
    // "2 * 3" becomes the text of 6, while a plain "0.50" keeps its spelling, and text that does
    // not evaluate is kept without a number. Working arithmetic out here, once, also gives later
    // uses the same result when the expression is random.
    const auto number = TryEvaluate(*text);
    const bool isArithmetic = number && !Text::ParseFloat(*text);
    return ModelScope::Variable{isArithmetic ? Text::FromFloat(*number) : *text, number};
}

void ModelElement::TakeRest(ModelScope& target)
{
    // Attributes already taken yield nothing and are skipped. If `target` is also the scope read
    // from, a later attribute can use an earlier one.
    for (const auto& [name, value] : xml.attributes)
        if (auto variable = TakeVariable(name))
            target.variables[name] = std::move(*variable);
}

std::string ModelElement::String(std::string_view name)
{
    auto value = Take(name);
    if (!value)
        Fail(fmt::format("<{}> needs \"{}\"", xml.tag, name));
    return std::move(*value);
}

float ModelElement::Number(std::string_view name, std::optional<float> fallback)
{
    // Has is asked first because String fails on an absent attribute. The trimmed view points into
    // String's temporary, which lives just until this expression ends.
    return fallback && !Has(name) ? *fallback : Evaluate(Text::Trim(String(name)));
}

int ModelElement::Count(std::string_view name, int fallback, int least)
{
    // The range is checked before the conversion, so a huge value never reaches int and 2.9 fails
    // a least of 3. Otherwise the fraction is cut off and 2.9 gives 2. The fallback is checked as
    // well.
    const float count = Number(name, float(fallback));
    if (count < float(least) || count > MaxCount)
        Fail(fmt::format("\"{}\" must be from {} to {}", name, least, MaxCount));
    return int(count);
}

bool ModelElement::Flag(std::string_view name, bool fallback)
{
    // An attribute that is present but empty is false, even when the fallback is true.
    const auto value = Take(name);
    return value ? Holds(*value) : fallback;
}

int ModelElement::Choice(std::string_view name, std::initializer_list<std::string_view> options)
{
    const auto value = Take(name);
    const auto found = value ? std::ranges::find(options, *value) : options.begin();
    if (found == options.end())
        Fail(fmt::format("\"{}\" must be one of: {}", name, fmt::join(options, ", ")));
    return int(found - options.begin());
}

std::vector<float> ModelElement::Numbers(std::string_view name, size_t least, size_t most)
{
    const std::string text = String(name);
    std::vector<float> numbers;
    for (const std::string_view word : SplitOutsideBrackets(text, WhiteSpace))
        numbers.push_back(Evaluate(word));
    if (numbers.size() < least || numbers.size() > most)
        Fail(fmt::format("\"{}\" has the wrong count of numbers: \"{}\"", name, text));
    return numbers;
}

Vec2 ModelElement::Vector2(std::string_view name, std::optional<Vec2> fallback)
{
    if (fallback && !Has(name))
        return *fallback;
    const auto numbers = Numbers(name, 1, 2);
    return {numbers.front(), numbers.back()};
}

Vec3 ModelElement::Vector3(std::string_view name, std::optional<Vec3> fallback)
{
    if (fallback && !Has(name))
        return *fallback;
    const auto numbers = Numbers(name, 1, 3);
    if (numbers.size() == 2)
        Fail(fmt::format("\"{}\" needs one number or three", name));
    // The middle index is 1 for three numbers and 0 for one. Two were rejected above, as the
    // second would be used twice.
    return {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
}

template <class Point>
std::vector<Point> ModelElement::ParsePoints(std::string_view text, size_t least) const
{
    std::vector<Point> points;
    for (const std::string_view part : SplitOutsideBrackets(text, ",")) {
        const auto words = SplitOutsideBrackets(part, WhiteSpace);
        if (int(words.size()) != Point::length())
            Fail(fmt::format("the point \"{}\" needs {} numbers", part, Point::length()));
        Point& point = points.emplace_back();
        for (int axis = 0; axis < Point::length(); ++axis)
            point[axis] = Evaluate(words[axis]);
    }
    if (points.size() < least)
        Fail(fmt::format("<{}> needs at least {} points", xml.tag, least));
    return points;
}

std::vector<Vec2> ModelElement::ParsePoints2(std::string_view text, size_t least) const
{
    return ParsePoints<Vec2>(text, least);
}

std::vector<Vec2> ModelElement::Points2(std::string_view name, size_t least)
{
    return ParsePoints<Vec2>(String(name), least);
}

std::vector<Vec3> ModelElement::Points3(std::string_view name, size_t least)
{
    return ParsePoints<Vec3>(String(name), least);
}

bool ModelElement::IsIncluded()
{
    // Taking uses the attributes up, so ask once: a second call no longer sees an "if" that
    // failed. In that case "unless" is not looked at and stays untaken, so Finish would reject an
    // element that has both.
    return Flag("if", true) && !Flag("unless", false);
}

const Surface& ModelElement::NamedSurface(std::string_view name) const
{
    const Surface* surface = scope.Find(&ModelScope::surfaces, name);
    if (!surface)
        Fail(fmt::format("there is no surface \"{}\"", name));
    return *surface;
}

void ModelElement::Finish() const
{
    for (size_t i = 0; i < isTaken.size(); ++i)
        if (!isTaken[i])
            Fail(fmt::format("<{}> has no attribute \"{}\"", xml.tag, xml.attributes[i].first));
}

std::optional<float> ModelElement::TryEvaluate(std::string_view text) const
{
    const auto lookup = [this](std::string_view name) -> std::optional<float> {
        const auto* variable = scope.Find(&ModelScope::variables, name);
        if (!variable)
            return std::nullopt;
        // Recorded even when the variable holds no number. The scope is const here, which is why
        // `wasRead` is mutable.
        variable->wasRead = true;
        return variable->number;
    };
    return Expression::Evaluate(text, lookup, random);
}

float ModelElement::Evaluate(std::string_view text) const
{
    const auto value = TryEvaluate(text);
    if (!value)
        Fail(fmt::format("\"{}\" does not work out to a number", text));
    return *value;
}

std::string ModelElement::Substitute(std::string_view text) const
{
    std::string result;
    for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            Fail("\"${\" is not closed");
        const std::string_view inner = text.substr(open + 2, close - open - 2);
        // An exact variable name puts in its text, which is not searched again; anything else must
        // be an expression. With n = "3", "${n} legs" gives "3 legs" and "${n + 1}" the text of 4.
        const auto* variable = scope.Find(&ModelScope::variables, inner);
        result += text.substr(0, open);
        result += variable ? variable->text : Text::FromFloat(Evaluate(inner));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Accepts a literal, an expression that holds when it is not zero, or "name:words", which holds
// when the variable's text shares a word with the list: "wood:oak pine" holds for a `wood` of
// "dark oak". A colon decides for the last form, so an expression cannot contain one.
bool ModelElement::Holds(std::string_view condition) const
{
    if (condition == "true" || condition == "false" || condition.empty())
        return condition == "true";
    const size_t colon = condition.find(':');
    if (colon == std::string_view::npos)
        return Evaluate(condition) != 0;
    const auto* variable = scope.Find(&ModelScope::variables, condition.substr(0, colon));
    if (!variable)
        Fail(fmt::format("there is no variable \"{}\"", condition.substr(0, colon)));
    const auto held = Text::Words(variable->text);
    return std::ranges::find_first_of(held, Text::Words(condition.substr(colon + 1))) != held.end();
}
