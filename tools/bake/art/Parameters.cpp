/*
 * Fills parameters into text, evaluates the expressions in it and expands tables into sets of
 * parameters. Rows substitutes a table's values before splitting them; Substitute hands braced
 * expressions to an Evaluator, and Holds reduces an outcome to true or false. Values travel as
 * text, numbers too: FromNumber and ToNumber convert around each calculation, so a word such as a
 * colour passes through untouched until arithmetic is asked of it. Bad input throws BadValue.
 */
#include "bake/art/Parameters.h"

#include "bake/art/Geometry.h"
#include "bake/art/Text.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr int MAX_ROWS = 2000;
// A budget for one expression rather than a depth: _steps counts parentheses, choices, call
// arguments and leading - or ! and is not lowered again. This bounds the recursion.
constexpr int MAX_NESTING = 100;

std::string TakeName(std::string_view& text)
{
    size_t length = 0;
    while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_'))
        ++length;
    std::string name(text.substr(0, length));
    text.remove_prefix(length);
    return name;
}

const std::string& Lookup(const std::string& name, const Parameters& parameters)
{
    const auto found = parameters.find(name);
    if (found == parameters.end())
        throw BadValue(fmt::format("unknown parameter ${}", name));
    return found->second;
}

std::string FromNumber(double value)
{
    if (!std::isfinite(value))
        throw BadValue("an expression does not come to a number");
    // Rounding to six decimals makes equal results equal as text: 0.1 + 0.2 gives "0.3".
    // Intermediate values are rounded as well, so 1/3*3 comes to 0.999999. Adding 0.0 turns minus
    // zero into zero.
    return fmt::format("{:.10g}", std::round(value * 1e6) / 1e6 + 0.0);
}

double ToNumber(const std::string& value)
{
    if (const std::optional<double> number = AsNumber(value))
        return *number;
    throw BadValue(fmt::format("\"{}\" is neither a number nor a parameter holding one", value));
}

bool IsTrue(const std::string& value)
{
    // A word that is not a number compares unequal to 0.0 and so counts as true, even the word
    // "false".
    return !value.empty() && value != "none" && AsNumber(value) != 0.0;
}

double Call(const std::string& function, const std::vector<double>& x)
{
    if (x.size() == 1) {
        if (function == "sin")
            return std::sin(Radians(x[0]));
        if (function == "cos")
            return std::cos(Radians(x[0]));
        if (function == "abs")
            return std::abs(x[0]);
        if (function == "sqrt")
            return std::sqrt(x[0]);
        if (function == "floor")
            return std::floor(x[0]);
        // Repeatable: the same number gives the same value, from 0 up to but not including 1.
        if (function == "rand")
            return std::fmod(std::abs(std::sin(x[0] * 12.9898 + 4.1) * 43758.5453), 1.0);
    }
    if (x.size() == 2 && (function == "min" || function == "max"))
        return function == "min" ? std::min(x[0], x[1]) : std::max(x[0], x[1]);
    throw BadValue(fmt::format("there is no function {}() of {} values", function, x.size()));
}

// Evaluates an expression by recursive descent, loosest operators first.
// Values are text, so that words such as colours can be compared and chosen.
class Evaluator {
public:
    Evaluator(std::string_view text, const Parameters& parameters) : _whole(text), _rest(text), _parameters(parameters)
    {
    }

    std::string Result()
    {
        std::string value = Choice();
        Require(Trim(_rest).empty());
        return value;
    }

private:
    void Require(bool condition) const
    {
        if (!condition)
            throw BadValue(fmt::format("bad expression \"{}\"", _whole));
    }

    bool Take(std::string_view token)
    {
        _rest = Trim(_rest);
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    std::string Choice()
    {
        Require(++_steps < MAX_NESTING);
        std::string value = Comparison();
        // "and" and "or" rank equally and go left to right, so "1 or 0 and 0" is 0.
        for (bool both = false; (both = Take("and ")) || Take("or ");) {
            // Evaluated before combining, since a short-circuit would leave its text unread.
            const bool other = IsTrue(Comparison());
            value = FromNumber(both ? IsTrue(value) && other : IsTrue(value) || other);
        }
        if (!Take("?"))
            return value;
        // Both branches are evaluated to get past their text, so an unknown $name fails even in
        // the one not chosen.
        const std::string yes = Choice();
        Require(Take(":"));
        const std::string no = Choice();
        return IsTrue(value) ? yes : no;
    }

    std::string Comparison()
    {
        std::string left = Sum();
        if (const bool same = Take("=="); same || Take("!=")) {
            const std::string right = Sum();
            // Equal as text or as numbers, so a parameter holding 1.0 matches 1. Comparing with
            // same flips the outcome for !=.
            return FromNumber((left == right || (AsNumber(left) && AsNumber(left) == AsNumber(right))) == same);
        }
        if (const bool above = Take(">"); above || Take("<")) {
            const bool orEqual = Take("=");
            const double difference = ToNumber(left) - ToNumber(Sum());
            return FromNumber(difference == 0 ? orEqual : (difference > 0) == above);
        }
        return left;
    }

    std::string Sum()
    {
        std::string value = Product();
        for (bool plus = false; (plus = Take("+")) || Take("-");)
            value = FromNumber(ToNumber(value) + (plus ? 1 : -1) * ToNumber(Product()));
        return value;
    }

    // Operators go left to right, so 8/4/2 is 1. FromNumber rejects a division by zero, and %
    // keeps the sign of its left side: -1 % 3 is -1.
    std::string Product()
    {
        for (std::string value = Term();;) {
            if (Take("*"))
                value = FromNumber(ToNumber(value) * ToNumber(Term()));
            else if (Take("/"))
                value = FromNumber(ToNumber(value) / ToNumber(Term()));
            else if (Take("%"))
                value = FromNumber(std::fmod(ToNumber(value), ToNumber(Term())));
            else
                return value;
        }
    }

    std::string Term()
    {
        // The sign binds to the next term alone: "!a == b" compares !a with b.
        if (const bool minus = Take("-"); minus || Take("!")) {
            Require(++_steps < MAX_NESTING);
            return FromNumber(minus ? -ToNumber(Term()) : !IsTrue(Term()));
        }
        if (Take("(")) {
            std::string value = Choice();
            Require(Take(")"));
            return value;
        }
        if (Take("$"))
            return Lookup(TakeName(_rest), _parameters);
        if (const std::optional<double> number = TakeNumber(_rest))
            return FromNumber(*number);
        return NameOrCall();
    }

    std::string NameOrCall()
    {
        const std::string name = TakeName(_rest);
        Require(!name.empty());
        // A bare name that is no parameter stands for itself, while $name has to exist. In "colour
        // == mint" a parameter called mint would take the word's place.
        if (!Take("("))
            return _parameters.contains(name) ? Lookup(name, _parameters) : name;
        std::vector<double> arguments;
        do
            arguments.push_back(ToNumber(Choice()));
        while (Take(","));
        Require(Take(")"));
        return FromNumber(Call(name, arguments));
    }

    std::string_view _whole;
    std::string_view _rest;
    const Parameters& _parameters;
    int _steps = 0;
};

// The values of a one-column table, with ranges such as 1..6 written out.
std::vector<std::vector<std::string>> Column(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& word : Words(text)) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            rows.push_back({word});
            continue;
        }
        const double first = ToNumber(word.substr(0, dots));
        const double last = ToNumber(word.substr(dots + 2));
        if (last - first > MAX_ROWS)
            throw BadValue(fmt::format("the range {} is too long", word));
        // Adding i to first avoids accumulated rounding errors. A falling range such as 3..1 gives
        // no rows.
        for (int i = 0; first + i <= last; ++i)
            rows.push_back({FromNumber(first + i)});
    }
    return rows;
}

} // namespace

std::string Substitute(std::string_view text, const Parameters& parameters)
{
    std::string result;
    // With w = 4, "$w {w*2} ${w+1}" becomes "4 8 5": in the last one the dollar is dropped and the
    // next round handles the brace. Inserted text is not scanned again, and a name runs on as far
    // as it can, so "$wpx" looks up wpx.
    for (size_t mark = 0; (mark = text.find_first_of("${")) != text.npos;) {
        result += text.substr(0, mark);
        const bool expression = text[mark] == '{';
        text.remove_prefix(mark + 1);
        if (expression) {
            const size_t end = text.find('}');
            if (end == text.npos)
                throw BadValue("a { is never closed");
            result += Evaluator(text.substr(0, end), parameters).Result();
            text.remove_prefix(end + 1);
        } else if (!text.starts_with('{')) {
            const std::string name = TakeName(text);
            result += name.empty() ? "$" : Lookup(name, parameters);
        }
    }
    return result += text;
}

bool Holds(std::string_view expression, const Parameters& parameters)
{
    // Text with braces is filled in and the outcome judged as it stands, without a second
    // evaluation.
    if (expression.find('{') != expression.npos)
        return IsTrue(Substitute(expression, parameters));
    return IsTrue(Evaluator(expression, parameters).Result());
}

std::vector<Parameters> Rows(std::string_view table, const Parameters& parameters)
{
    const size_t colon = table.find(':');
    const std::vector<std::string> names = Words(table.substr(0, colon));
    if (colon == table.npos || names.empty())
        throw BadValue("a table starts with its names and a colon, as in \"i: 1..6\"");

    std::vector<Parameters> rows;
    // Substituting before splitting lets one parameter bring in several rows.
    for (const std::string& line : Split(Substitute(table.substr(colon + 1), parameters), ';')) {
        // With a single name each word is a row, so "i: 1 5..7" gives four. With more names a line
        // is one row and ranges are not written out.
        for (const auto& values : names.size() == 1 ? Column(line) : std::vector(1, Words(line))) {
            if (values.size() != names.size())
                throw BadValue(fmt::format("the row \"{}\" needs {} values", line, names.size()));
            Parameters& row = rows.emplace_back(parameters);
            // An n that is already there stays, such as the one from a sprite's row; a column
            // called n still overrides it.
            row.emplace("n", std::to_string(rows.size()));
            for (size_t i = 0; i < names.size(); ++i)
                row[names[i]] = values[i];
        }
    }
    return rows;
}

} // namespace bake
