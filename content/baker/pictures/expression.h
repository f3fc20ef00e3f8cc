// The arithmetic of pictures, shapes and animations: numbers, words and paints, and the names that stand for them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

struct Scope;

struct Value {
    std::optional<double> number;
    std::string text;                  // As written; empty for a computed number.
    std::optional<size_t> place;       // Its place in its family or list of choices.
    const Scope* drawingOf = nullptr;  // For a drawing passed as a parameter: where it was written.

    static Value of(double number) { return {.number = number}; }
    // A number if the word reads as one.
    static Value ofWord(std::string_view word);
    std::string str() const;
    double asNumber() const;
    bool isTrue() const;
};

struct Shape;

struct Scope {
    std::map<std::string, Value, std::less<>> values;
    std::string file;              // Shapes near this file are preferred.
    std::string folder;            // Where pictures named in a drawing are looked for first.
    const Shape* shape = nullptr;  // The shape being drawn, if any.
};

Value evaluate(std::string_view expression, const Scope& scope);
double numberOf(std::string_view expression, const Scope& scope);
// Replaces each {expression} by its value and each {name: first | second | ...} by the choice at the name's place.
std::string expanded(std::string_view text, const Scope& scope);
// Short and the same on every machine.
std::string numberText(double number);
// A fixed, random-looking number from 0 to 1 for each seed.
double scatterOf(double seed);

}  // namespace baker
