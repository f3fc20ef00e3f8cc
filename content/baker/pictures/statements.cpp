// The painter's other half: the statements that a shape's body is written in.
#include <fmt/core.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include "content/baker/pictures/paint.h"
#include "content/baker/pictures/painter.h"

namespace baker {
namespace {

// Bounds a single "for"; loops nested in one another each get the full count.
constexpr double kLongestLoop = 2000;

// A statement that draws one SVG element: its arguments become these attributes, in order.
struct Primitive {
    // The table's words map to attributes by position, and `fixed` goes out ahead of them. "line"
    // uses it to turn off the fill that SVG would otherwise give a path.
    std::string_view name, element;
    std::vector<std::string_view> attributes;
    std::string_view fixed;
};

// Null tells run to try the other verbs. The table is static, so the pointer stays valid.
const Primitive* primitiveOf(std::string_view name) {
    static const Primitive kPrimitives[] = {
        {"rect", "rect", {"x", "y", "width", "height", "rx", "fill"}},
        {"oval", "ellipse", {"cx", "cy", "rx", "ry", "fill"}},
        {"path", "path", {"d", "fill"}},
        {"line", "path", {"d", "stroke", "stroke-width"}, R"( fill="none")"},
    };
    for (const Primitive& primitive : kPrimitives) {
        if (primitive.name == name) return &primitive;
    }
    return nullptr;
}

// Index 0 is the verb itself, so arguments count from 1.
const std::string& argument(const Statement& statement, size_t index) {
    if (index >= statement.words.size()) throw Mistake(fmt::format("\"{}\" lacks an argument", statement.words[0]));
    return statement.words[index];
}

// A quoted word is a template whose expressions are filled in; anything else is evaluated as one
// expression and printed.
std::string textOf(const std::string& word, const Scope& scope) {
    return word.starts_with('"') ? expanded(unwrapped(word), scope) : evaluate(word, scope).str();
}

// "flat" and any name=value from the word at `first` on.
std::string attributesOf(const Statement& statement, size_t first, const Scope& scope) {
    std::string attributes;
    for (size_t i = first; i < statement.words.size(); ++i) {
        const auto [key, value] = keyAndValue(statement.words[i]);
        // Cancels the stroke that drawBody's group would pass down to this element.
        if (key == "flat")
            attributes += R"( stroke="none")";
        else if (value.empty())
            throw Mistake(fmt::format("expected name=value, not \"{}\"", key));
        else
            attributes += fmt::format(R"( {}="{}")", key, textOf(value, scope));
    }
    return attributes;
}

// The positional arguments are all required, and whatever follows them must be "flat" or
// name=value. An "oval" takes words 1 to 5 as cx, cy, rx, ry and fill, and options begin at word
// 6. An option must not repeat one of those names, since XML allows an attribute only once per
// element.
std::string elementOf(const Primitive& primitive, const Statement& statement, const Scope& scope) {
    std::string svg = fmt::format("<{}{}", primitive.element, primitive.fixed);
    size_t index = 1;
    for (const std::string_view attribute : primitive.attributes) {
        svg += fmt::format(R"( {}="{}")", attribute, textOf(argument(statement, index++), scope));
    }
    return svg + attributesOf(statement, index, scope) + "/>";
}

// The pack has one picture for each path in both languages, so writing on a picture must read in either: Latin
// letters, digits and signs. A shop's sign shows what it sells; a word for one language belongs in its dictionary.
std::string writingForBoth(std::string svg) {
    rapidjson::MemoryStream bytes(svg.data(), svg.size());
    // Decode moves the stream on by one letter, so the bytes from start to Tell() are that letter,
    // ready to be quoted in the message.
    for (unsigned letter = 0; bytes.Tell() < svg.size();) {
        const size_t start = bytes.Tell();
        rapidjson::UTF8<>::Decode(bytes, &letter);
        // The ranges cover East Asian ideographs, kana, Hangul and full-width forms. Emoji such as
        // U+1F300 lie below 0x20000 and pass.
        const bool eastAsian = (letter >= 0x2E80 && letter <= 0xA4CF) || (letter >= 0xAC00 && letter <= 0xD7AF) ||
                               (letter >= 0xF900 && letter <= 0xFAFF) || (letter >= 0xFE30 && letter <= 0xFE4F) ||
                               (letter >= 0xFF00 && letter <= 0xFFEF) || letter >= 0x20000;
        if (eastAsian)
            throw Mistake(fmt::format("\"{}\" reads in one language only: draw what the sign means",
                                      svg.substr(start, bytes.Tell() - start)));
    }
    return svg;
}

}  // namespace

// The scope is a copy, so the size, the pen and whatever the body sets with "let" do not leak back
// to the caller. The outer group supplies stroke, width and round joins, which the elements inside
// inherit unless they set their own. The palette must contain "ink", as the result is dereferenced
// unchecked.
void Painter::drawBody(const std::vector<Statement>& body, Scope scope, const Frame& frame) {
    scope.values["w"] = Value::of(frame.size.width);
    scope.values["h"] = Value::of(frame.size.height);
    scope.values["pen"] = Value::of(frame.line());
    svg_ += fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">)",
                        *paletteColour("ink"), numberText(frame.line()));
    runAll(body, scope, frame);
    svg_ += "</g>";
}

// The scope is shared by reference, so a "let" inside an "if" or a loop still holds after that
// block.
void Painter::runAll(const std::vector<Statement>& statements, Scope& scope, const Frame& frame) {
    for (const Statement& statement : statements) {
        try {
            blaming(statement.line, [&] { run(statement, scope, frame); });
        } catch (const SourceError& error) {
            // A fault deep in a shared shape usually comes from what the outermost line passed in.
            const std::string place = statement.line.place();
            // An error that already names this line is passed on unchanged. The colon keeps a
            // place from matching a longer one that merely begins with it.
            if (frame.depth > 0 || std::string_view(error.what()).starts_with(place + ":")) throw;
            statement.line.fail(fmt::format("in {}", error.what()));
        }
    }
}

void Painter::run(const Statement& statement, Scope& scope, const Frame& frame) {
    const std::string& verb = statement.words[0];
    const auto word = [&](size_t index) -> const std::string& { return argument(statement, index); };
    const auto runGroup = [&](const std::string& attributes) {
        svg_ += "<g" + attributes + ">";
        runAll(statement.body, scope, frame);
        svg_ += "</g>";
    };

    if (const Primitive* primitive = primitiveOf(verb)) {
        // In a bare frame, primitives and raw SVG are skipped without evaluating their arguments,
        // while "let", conditions, loops and "draw" still run.
        if (!frame.bare) svg_ += elementOf(*primitive, statement, scope);
    } else if (verb == "draw") {
        // Expressions are filled in before the layers are read, so a loop variable can choose what
        // is drawn.
        drawLayers(expanded(word(1), scope), scope, frame);
    } else if (verb == "svg") {
        if (!frame.bare) svg_ += writingForBoth(expanded(word(1), scope));
    } else if (verb == "let") {
        // Names are set one after another, so in "let a=2 b=a" the second can use the first.
        for (size_t i = 1; i < statement.words.size(); ++i) {
            const auto [name, expression] = keyAndValue(word(i));
            scope.values[name] =
                expression.starts_with('"') ? Value{.text = textOf(expression, scope)} : evaluate(expression, scope);
        }
    } else if (verb == "if") {
        // Without an "else" the other branch is empty and nothing runs.
        runAll(evaluate(word(1), scope).isTrue() ? statement.body : statement.otherwise, scope, frame);
    } else if (verb == "for") {
        const double count = numberOf(word(2), scope);
        if (count > kLongestLoop) throw Mistake("the loop is too long");
        // A count of 2.5 runs three rounds, for 0, 1 and 2; zero or less runs none. The body may
        // overwrite the variable without changing the number of rounds, because i is separate, and
        // the variable keeps its last value afterwards.
        for (int i = 0; i < count; ++i) {
            scope.values[word(1)] = Value::of(i);
            runAll(statement.body, scope, frame);
        }
    } else if (verb == "group") {
        runGroup(attributesOf(statement, 1, scope));
    } else if (verb == "clip") {
        // Ids hold for the whole SVG document, so each clip needs its own, or its group could be
        // cut by another's path.
        const std::string id = newId();
        svg_ += fmt::format(R"(<clipPath id="{}"><path d="{}"/></clipPath>)", id, textOf(word(1), scope));
        runGroup(fmt::format(R"svg( clip-path="url(#{})")svg", id));
    } else if (verb == "contents") {
        // Works on a copy, so drawing is switched on for these statements only and the caller's
        // frame stays as it was.
        Frame shown = frame;
        shown.bare = false;
        runAll(statement.body, scope, shown);
    } else {
        throw Mistake(fmt::format("there is no statement \"{}\"", verb));
    }
}

}  // namespace baker
