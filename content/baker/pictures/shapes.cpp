/*
 * Turns entries into Shape records and finds them again by name. The constructor feeds the entries
 * of the .shapes sources to add, which sorts the words of the head into extent, stretch flag and
 * parameters and reads the lines below into a tree of statements; a "def" gets a flat list of draw
 * layers instead. The pointers handed out by find and shared lead into the multimap, whose nodes
 * stay put when more shapes are added.
 */
#include "content/baker/pictures/shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace baker {
namespace {

constexpr std::string_view kSharedFolder = "shapes/";

// The first character of the usual value decides the kind, before any split at bars. So
// "mood=calm|angry" is a Choice with "calm" as its usual value, while a quoted text stays Text
// even with a bar in it.
Parameter parameterOf(const std::string& word) {
    const auto [name, usual] = keyAndValue(word);
    if (usual.empty()) throw Mistake(fmt::format("the parameter \"{}\" needs a usual value", word));
    if (usual.starts_with('"')) return {name, Parameter::Kind::Text, usual};
    if (usual.starts_with('(')) return {name, Parameter::Kind::Drawing, usual};
    const auto choices = piecesOf(usual, '|');
    if (choices.size() > 1) return {name, Parameter::Kind::Choice, choices[0], choices};
    return {name, Parameter::Kind::Computed, usual};
}

bool opensBlock(const std::string& word) {
    return word == "if" || word == "for" || word == "clip" || word == "group" || word == "contents";
}

// Reads up to the next "end" or "else" of this depth, and leaves `at` there.
std::vector<Statement> blockOf(const std::vector<Line>& lines, size_t& at) {
    std::vector<Statement> block;
    for (; at < lines.size() && lines[at].text != "end" && lines[at].text != "else"; ++at) {
        const Line& line = lines[at];
        // A line that begins with "<" is raw SVG and stays whole as the one argument of "svg".
        Statement statement{.line = line, .words = {"svg", line.text}};
        if (!line.text.starts_with('<')) statement.words = blaming(line, [&] { return wordsOf(line.text); });
        // The layers are kept as one uncut argument, spaces included.
        if (statement.words[0] == "draw") statement.words = {"draw", line.text.substr(4)};
        if (statement.words[0] == "when" && statement.words.size() > 2) {
            // "when CONDITION statement" is an "if" of one line.
            Line rest = line;
            // The search starts behind the four letters of "when", so that a condition such as "w"
            // is not found inside the verb itself.
            rest.text = trimmed(line.text.substr(line.text.find(statement.words[1], 4) + statement.words[1].size()));
            size_t first = 0;
            // The rest is parsed as a block of one line. Another "when" may follow there, but a
            // statement that opens a block fails, as its "end" cannot be on the same line.
            statement = {line, {"if", statement.words[1]}, blockOf({rest}, first)};
        } else if (opensBlock(statement.words[0])) {
            // The recursive call stops on the closing word without consuming it; the loop's own
            // ++at steps over it.
            statement.body = blockOf(lines, ++at);
            if (at < lines.size() && lines[at].text == "else") statement.otherwise = blockOf(lines, ++at);
            if (at == lines.size()) line.fail("this block has no \"end\"");
        }
        block.push_back(std::move(statement));
    }
    return block;
}

// Keeps the final slash. Without any slash, npos + 1 wraps to 0 and the folder is empty.
std::string_view folderOf(std::string_view file) { return file.substr(0, file.rfind('/') + 1); }

}  // namespace

// Cuts at the first "x". Both sides must be numbers above zero, so "0x80" gives nothing and add
// goes on to read it as some other word.
std::optional<Extent> extentOf(std::string_view word) {
    const size_t cross = word.find('x');
    if (cross == word.npos) return std::nullopt;
    const auto width = Value::ofWord(word.substr(0, cross)).number,
               height = Value::ofWord(word.substr(cross + 1)).number;
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return Extent{*width, *height};
}

std::vector<Statement> layersOf(const Entry& entry) {
    std::vector<Statement> layers = {{.line = entry.line, .words = {"draw", entry.body}}};
    for (const Line& line : entry.more) layers.push_back({.line = line, .words = {"draw", line.text}});
    return layers;
}

ShapeLibrary::ShapeLibrary(const Sources& sources) {
    for (const Source& source : sources.withExtension(".shapes")) {
        for (const Entry& entry : entriesOf(source)) add(entry);
    }
}

void ShapeLibrary::add(const Entry& entry) {
    const bool composed = entry.head[0] == "def";
    if (entry.head.size() < 2 || (!composed && entry.head[0] != "shape")) {
        entry.line.fail("expected \"shape NAME\" or \"def NAME\"");
    }
    Shape shape{.name = entry.head[1], .origin = entry.line, .folder = entry.folder};
    shape.local = entry.line.file.ends_with(".pictures");
    shape.composed = composed;
    for (size_t i = 2; i < entry.head.size(); ++i) {
        const std::string& word = entry.head[i];
        if (extentOf(word))
            shape.design = extentOf(word);
        else if (word == "stretch")
            shape.stretches = true;
        else
            shape.parameters.push_back(blaming(entry.line, [&] { return parameterOf(word); }));
    }
    size_t at = 0;
    shape.body = composed ? layersOf(entry) : blockOf(entry.more, at);
    // blockOf also stops at an "end" or "else" that nothing opened, and `at` then points to that
    // line.
    if (!composed && at < entry.more.size()) entry.more[at].fail("no block is open here");

    // Only a second definition in the same file is an error; across files a name may repeat, and
    // find chooses.
    for (auto [other, end] = shapes_.equal_range(shape.name); other != end; ++other) {
        if (other->second.origin.file != entry.line.file) continue;
        entry.line.fail(fmt::format("{} is already defined at {}", shape.name, other->second.origin.place()));
    }
    shapes_.emplace(entry.head[1], std::move(shape));
}

// Ranks candidates by a tuple compared from left to right. Asked from "a/x.pictures", a shape of
// that file scores (1,1,0), one in "a/y.shapes" (0,1,0) and one in "shapes/z.shapes" (0,0,1).
// Among equals the one added first wins, and null means that no candidate was left.
const Shape* ShapeLibrary::find(const std::string& name, const Scope& from) const {
    const auto nearness = [&](const Shape& shape) {
        const std::string& file = shape.origin.file;
        return std::tuple(file == from.file, folderOf(file) == folderOf(from.file), file.starts_with(kSharedFolder));
    };
    const Shape* best = nullptr;
    for (auto [found, end] = shapes_.equal_range(name); found != end; ++found) {
        const Shape& shape = found->second;
        // Skipping the scope's own shape lets a shape draw a farther namesake instead of itself.
        if (&shape == from.shape || (shape.local && shape.origin.file != from.file)) continue;
        if (!best || nearness(shape) > nearness(*best)) best = &shape;
    }
    return best;
}

std::vector<const Shape*> ShapeLibrary::shared() const {
    std::vector<const Shape*> found;
    for (const auto& [name, shape] : shapes_) {
        if (shape.origin.file.starts_with(kSharedFolder)) found.push_back(&shape);
    }
    // The multimap is ordered by name; this restores the order in which the shapes were written,
    // file by file.
    std::ranges::sort(found, {}, [](const Shape* shape) { return std::tie(shape->origin.file, shape->origin.number); });
    return found;
}

}  // namespace baker
