/*
 * Evaluates arithmetic straight from the text by recursive descent, without building a tree.
 * Comparison calls Sum, Sum calls Product and Product calls Factor, which goes back to Comparison
 * for what stands in brackets. They share `rest`, the text not yet read, and each takes its own
 * part off the front. A failure is a flag and not an exception; Whole looks at it once at the end.
 */
#include "engine/model/Expression.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace {

class Parser {
public:
    Parser(std::string_view text, const Expression::Lookup& lookup, RandomStream& random)
        : rest(text), lookup(lookup), random(random)
    {}

    std::optional<float> Whole()
    {
        const float value = Comparison();
        // Text left over is an error: "1 + 2" stops at the space after 1. Only the final result
        // must be finite, so 1/0 is refused here, as is sqrt(-1).
        return hasFailed || !rest.empty() || !std::isfinite(value) ? std::nullopt : std::optional(value);
    }

private:
    float Fail()
    {
        hasFailed = true;
        // With nothing left to read, the loops above find no further operator and unwind.
        rest = {};
        return 0;
    }

    bool Eat(std::string_view token)
    {
        const bool isNext = rest.starts_with(token);
        if (isNext)
            rest.remove_prefix(token.size());
        return isNext;
    }

    float Comparison()
    {
        // Gives 1 or 0, and compares once: "1==1==1" leaves "==1" unread and so fails.
        const float left = Sum();
        if (Eat("=="))
            return left == Sum();
        if (Eat("!="))
            return left != Sum();
        // Must be tried before ">", which would match its first character and leave "=" behind.
        if (Eat(">="))
            return left >= Sum();
        if (Eat(">"))
            return left > Sum();
        return left;
    }

    float Sum()
    {
        // Adding up in a loop groups from the left: 7-2-1 is 4, not 6.
        for (float value = Product();;) {
            if (Eat("+"))
                value += Product();
            else if (Eat("-"))
                value -= Product();
            else
                return value;
        }
    }

    float Product()
    {
        for (float value = Factor();;) {
            if (Eat("*"))
                value *= Factor();
            else if (Eat("/"))
                value /= Factor();
            else if (Eat("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor()
    {
        // The sign belongs to the factor, so "2*-3" is read as well.
        if (Eat("-"))
            return -Factor();
        if (Eat("(")) {
            const float value = Comparison();
            return Eat(")") ? value : Fail();
        }
        // Letters are taken before numbers, or from_chars would read "inf" and "nan" as values.
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])))
            return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        rest.remove_prefix(end - rest.data());
        return error == std::errc{} ? value : Fail();
    }

    float Named()
    {
        size_t length = 0;
        while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length])))
            ++length;
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        if (!Eat("(")) {
            const auto value = lookup(name);
            return value ? *value : Fail();
        }
        std::vector<float> arguments;
        do {
            // Spaces are skipped only here, at the start of an argument: "max(1, 2)" is read,
            // "max(1 ,2)" is not.
            while (Eat(" ")) {
            }
            arguments.push_back(Comparison());
        } while (Eat(","));
        // Call gets at least one argument, since for "pick()" Comparison has already failed on the
        // bracket.
        return Eat(")") ? Call(name, arguments) : Fail();
    }

    float Call(std::string_view name, const std::vector<float>& a)
    {
        const auto is = [&](std::string_view wanted, size_t count) { return name == wanted && a.size() == count; };
        // Takes any number of arguments. All were evaluated beforehand, so a "rand" in one that is
        // not picked still draws from the stream.
        if (name == "pick")
            return a[random.Range(0, int(a.size()))];
        if (is("rand", 2))
            return random.Range(a[0], a[1]);
        // Angles are in degrees: sin(90) is 1.
        if (is("sin", 1))
            return std::sin(a[0] * Math::DegToRad);
        if (is("cos", 1))
            return std::cos(a[0] * Math::DegToRad);
        if (is("abs", 1))
            return std::abs(a[0]);
        if (is("sqrt", 1))
            return std::sqrt(a[0]);
        if (is("floor", 1))
            return std::floor(a[0]);
        if (is("min", 2))
            return std::min(a[0], a[1]);
        if (is("max", 2))
            return std::max(a[0], a[1]);
        if (is("mix", 3))
            return Math::LerpUnclamped(a[0], a[1], a[2]);
        return Fail();
    }

    std::string_view rest;
    const Expression::Lookup& lookup;
    RandomStream& random;
    bool hasFailed = false;
};

} // namespace

std::optional<float> Expression::Evaluate(std::string_view text, const Lookup& lookup, RandomStream& random)
{
    return Parser(text, lookup, random).Whole();
}
