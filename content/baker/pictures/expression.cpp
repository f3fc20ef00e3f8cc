/*
 * Works out the expressions and brace templates of drawings. Reader parses and computes in one
 * pass, with a method for each level of binding from choice() down to single(), and looks names up
 * in the Scope. expanded() replaces the braces in running text through braceValue(), which calls
 * evaluate() or expanded() again for what is nested. A Value holds a number, a text or both;
 * asking for a number that it lacks throws Mistake.
 */
#include "content/baker/pictures/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "content/baker/pictures/paint.h"
#include "content/baker/pictures/words.h"

namespace baker {
namespace {

// sin() and cos() in expressions take degrees: sin(30) is 0.5.
constexpr double kDegree = std::numbers::pi / 180;

// The accessors check the count, so call() can ask for arguments without doing so itself. Surplus
// ones may pass unnoticed, like the 3 in min(1, 2, 3).
struct Arguments {
    std::vector<Value> values;

    const Value& at(size_t i) const {
        if (i >= values.size()) throw Mistake("a function lacks an argument");
        return values[i];
    }
    double number(size_t i) const { return at(i).asNumber(); }
    double numberOr(size_t i, double usual) const { return i < values.size() ? number(i) : usual; }
    Rgba colour(size_t i) const { return colourOf(at(i).str()); }
};

// A colour travels as its hex text, without a number: other functions can read it back, while
// arithmetic on it throws.
Value paint(Rgba colour) { return {.text = colour.hex()}; }
Value paint(std::string_view kind, const std::vector<Rgba>& colours) { return {.text = gradient(kind, colours)}; }
Rgba faded(Rgba colour, double share) { return {colour.r, colour.g, colour.b, colour.a * share}; }

Value call(std::string_view name, const Arguments& a) {
    if (name == "min") return Value::of(std::min(a.number(0), a.number(1)));
    if (name == "max") return Value::of(std::max(a.number(0), a.number(1)));
    if (name == "abs") return Value::of(std::abs(a.number(0)));
    if (name == "floor") return Value::of(std::floor(a.number(0)));
    if (name == "sqrt") return Value::of(std::sqrt(std::max(0.0, a.number(0))));
    if (name == "sin") return Value::of(std::sin(a.number(0) * kDegree));
    if (name == "cos") return Value::of(std::cos(a.number(0) * kDegree));
    if (name == "rnd") return Value::of(scatterOf(a.number(0)));
    if (name == "pick") {
        // Wraps around: pick(4, a, b, c) takes 4 % 3 = 1 and so returns argument 2, which is b.
        // The number's sign and fraction are dropped. Without choices, max() prevents a % by zero
        // and at(1) throws.
        return a.at(1 + static_cast<size_t>(std::abs(a.number(0))) % std::max<size_t>(1, a.values.size() - 1));
    }
    if (name == "down" || name == "across" || name == "round") {
        std::vector<Rgba> colours;
        for (size_t i = 0; i < a.values.size(); ++i) colours.push_back(a.colour(i));
        return paint(name, colours);
    }
    // Reads the first argument only in the branches that call it, so an unknown name gets to the
    // throw at the end without a colour being asked for.
    const auto c = [&] { return a.colour(0); };
    if (name == "light") return paint(lighter(c(), a.numberOr(1, 0.3)));
    if (name == "dark") return paint(darker(c(), a.numberOr(1, 0.25)));
    if (name == "mix") return paint(mixed(c(), a.colour(1), a.numberOr(2, 0.5)));
    if (name == "fade") return paint(faded(c(), a.numberOr(1, 0.5)));
    if (name == "soft") return paint("down", {lighter(c(), 0.22), c(), darker(c(), 0.15)});
    if (name == "ball") return paint("ball", {lighter(c(), 0.45), c(), darker(c(), 0.22)});
    if (name == "tube")
        return paint("across", {darker(c(), 0.08), lighter(c(), 0.3), c(), darker(c(), 0.1), darker(c(), 0.26)});
    if (name == "cast") return paint("round", {c(), c(), faded(c(), 0.95), faded(c(), 0.7), faded(c(), 0)});
    if (name == "glow") return paint("round", {c(), faded(c(), 0.8), faded(c(), 0.35), faded(c(), 0)});
    throw Mistake(fmt::format("there is no function \"{}\"", name));
}

// The cast is needed because isalnum is undefined for a negative char.
bool isNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent, loosest binding first.
class Reader {
public:
    Reader(std::string_view text, const Scope& scope) : text_(text), scope_(scope) {}

    Value whole() {
        Value value = choice();
        // Leftover text is a fault, so "2 3" fails instead of giving 2.
        if (peek()) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Mistake(fmt::format("cannot work out \"{}\"", text_)); }

    // Skips blanks for good, so at_ stands on the character returned; a zero character marks the
    // end.
    char peek() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    bool take(std::string_view sign) {
        if (peek() != sign[0] || !text_.substr(at_).starts_with(sign)) return false;
        at_ += sign.size();
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) fail();
    }

    // Both branches are computed before one is chosen, as reading and computing are one pass. So
    // "n == 0 ? 0 : 6 / n" still throws at n = 0.
    Value choice() {
        Value condition = either();
        if (!take("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    // The right side is called first inside the ||, and likewise in both(), so that C++ cannot
    // short-circuit past it: its text has to be read even when the left side already decides.
    Value either() {
        Value value = both();
        while (take("||")) value = Value::of(both().isTrue() || value.isTrue());
        return value;
    }

    Value both() {
        Value value = comparison();
        while (take("&&")) value = Value::of(comparison().isTrue() && value.isTrue());
        return value;
    }

    // Takes one comparison at most, so "1 < 2 < 3" fails on the rest. Two numbers are compared by
    // value, which makes 01 equal to 1, and anything else by its text.
    Value comparison() {
        Value left = sum();
        const auto equals = [&](const Value& right) {
            return left.number && right.number ? left.number == right.number : left.str() == right.str();
        };
        if (take("==")) return Value::of(equals(sum()));
        if (take("!=")) return Value::of(!equals(sum()));
        // The two-character signs must be tried before < and >, which would otherwise match their
        // first character and leave the = behind.
        if (take("<=")) return Value::of(left.asNumber() <= sum().asNumber());
        if (take(">=")) return Value::of(left.asNumber() >= sum().asNumber());
        if (take("<")) return Value::of(left.asNumber() < sum().asNumber());
        if (take(">")) return Value::of(left.asNumber() > sum().asNumber());
        return left;
    }

    // Loops so that equal operators bind from the left: 7 - 2 - 1 is 4, where recursion on the
    // right would give 6.
    Value sum() {
        for (Value value = product();;) {
            if (take("+"))
                value = Value::of(value.asNumber() + product().asNumber());
            else if (take("-"))
                value = Value::of(value.asNumber() - product().asNumber());
            else
                return value;
        }
    }

    // The % is fmod, which takes the sign of its left side: -1 % 4 is -1.
    Value product() {
        for (Value value = single();;) {
            if (take("*"))
                value = Value::of(value.asNumber() * single().asNumber());
            else if (take("/"))
                value = Value::of(value.asNumber() / divisor());
            else if (take("%"))
                value = Value::of(std::fmod(value.asNumber(), divisor()));
            else
                return value;
        }
    }

    // Serves / and % alike, so that a zero ends in a Mistake and not in infinity or NaN.
    double divisor() {
        const double number = single().asNumber();
        if (number == 0) throw Mistake(fmt::format("\"{}\" divides by zero", text_));
        return number;
    }

    Value single() {
        if (take("-")) return Value::of(-single().asNumber());
        if (take("!")) return Value::of(!single().isTrue());
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        // A quoted word is taken as it stands, without a lookup, and has no number even if it
        // consists of digits.
        if (take("'")) {
            Value word{.text = std::string(name())};
            expect("'");
            return word;
        }
        if (take("#")) return paint(colourOf("#" + std::string(name())));
        if (!std::isdigit(static_cast<unsigned char>(peek())) && peek() != '.') return named();
        double number = 0;
        // peek() has left at_ on the first digit or point. from_chars ignores the locale, and its
        // end pointer shows where to read on.
        at_ = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number).ptr - text_.data();
        return Value::of(number);
    }

    std::string_view name() {
        const size_t start = at_;
        while (at_ < text_.size() && isNameLetter(text_[at_])) ++at_;
        if (at_ == start) fail();
        return text_.substr(start, at_ - start);
    }

    Value named() {
        const std::string_view word = name();
        if (take("(")) {
            Arguments arguments;
            do arguments.values.push_back(choice());
            while (take(","));
            expect(")");
            return call(word, arguments);
        }
        // Parameters come before the palette, so one named like a colour hides it. The copy brings
        // its place along, which braceValue() needs.
        if (const auto found = scope_.values.find(word); found != scope_.values.end()) return found->second;
        if (const auto colour = paletteColour(word)) return {.text = std::string(*colour)};
        throw Mistake(fmt::format("\"{}\" is no parameter or colour", word));
    }

    // The text and the scope belong to the caller and must outlive the Reader.
    std::string_view text_;
    const Scope& scope_;
    size_t at_ = 0;
};

std::string braceValue(std::string_view inside, const Scope& scope) {
    // Only a name directly followed by a colon starts a list of choices. In "{n > 0 ? a : b}" a
    // blank follows the name, so the whole is an expression.
    const size_t nameEnd = std::ranges::find_if_not(inside, isNameLetter) - inside.begin();
    if (nameEnd == inside.size() || inside[nameEnd] != ':') return evaluate(expanded(inside, scope), scope).str();

    const Value chooser = evaluate(inside.substr(0, nameEnd), scope);
    const auto choices = piecesOf(inside.substr(nameEnd + 1), '|');
    // The place in the family beats the number: with n from {5..7}, a 6 has place 1 and takes the
    // second choice. A computed value has no place, so its number counts from 0, with the fraction
    // dropped.
    const double place = chooser.place ? static_cast<double>(*chooser.place) : chooser.asNumber();
    if (place < 0 || place >= static_cast<double>(choices.size())) {
        throw Mistake(fmt::format("{{{}}} has no choice for {}", inside, chooser.str()));
    }
    // Only the chosen text is expanded, so a mistake in another choice stays unnoticed until that
    // one is picked.
    return expanded(choices[static_cast<size_t>(place)], scope);
}

}  // namespace

Value Value::ofWord(std::string_view word) {
    Value value{.text = std::string(word)};
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a finite number: "12px" stays a word, and so do "inf" and "nan",
    // which from_chars would accept.
    if (error == std::errc() && end == word.data() + word.size() && std::isfinite(number)) value.number = number;
    return value;
}

// The text as written wins, so a member "07" stays "07" in a path although it computes as 7.
std::string Value::str() const { return number && text.empty() ? numberText(*number) : text; }

double Value::asNumber() const {
    if (!number) throw Mistake(fmt::format("\"{}\" is not a number", text));
    return *number;
}

// For words, only the empty one and "none" are false.
bool Value::isTrue() const { return number ? *number != 0 : !text.empty() && text != "none"; }

Value evaluate(std::string_view expression, const Scope& scope) { return Reader(expression, scope).whole(); }

double numberOf(std::string_view expression, const Scope& scope) { return evaluate(expression, scope).asNumber(); }

std::string expanded(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = closingBracket(text, open);
        // The value goes straight to the result and is not searched for braces again.
        result.append(text.substr(0, open)).append(braceValue(text.substr(open + 1, close - open - 1), scope));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Rounds to three decimals, so a third gives 0.333. Adding 0.0 turns a negative zero into a plain
// one: -0.0001 prints as 0, not -0.
std::string numberText(double number) { return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0); }

double scatterOf(double seed) {
    // Seeds count in steps of a sixteenth, so 0 and 0.01 give the same number. The unsigned
    // products wrap around by design of the type, and the upper 16 bits over 65536 stay below 1.
    // Changing a constant would move each scattered copy and each rnd() in the drawings.
    auto bits = static_cast<uint32_t>(std::llround(seed * 16)) * 0x9e3779b1u + 0x7f4a7c15u;
    bits = (bits ^ bits >> 15) * 0x85ebca6bu;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
    return (bits >> 16) / 65536.0;
}

}  // namespace baker
