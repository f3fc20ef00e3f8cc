// The named drawings that pictures are composed of: the shapes of *.shapes files and the "def"s of *.pictures files.
#pragma once

#include "content/baker/pictures/entries.h"

namespace baker {

struct Extent {
    double width = 0, height = 0;
};

// Reads "120x80".
std::optional<Extent> extentOf(std::string_view word);

struct Statement {
    Line line;
    std::vector<std::string> words;
    std::vector<Statement> body, otherwise;
};

struct Parameter {
    enum class Kind { Computed, Choice, Text, Drawing };

    std::string name;
    Kind kind = Kind::Computed;
    std::string usual;
    std::vector<std::string> choices;
};

struct Shape {
    std::string name;
    Line origin;
    std::string folder;
    std::optional<Extent> design;  // Without one, the shape lays itself out in whatever box it gets.
    bool stretches = false;        // Otherwise a design keeps its proportions.
    bool local = false;            // Known only in its own file.
    bool composed = false;         // A "def": only layers, each of which is drawn, and checked, on its own.
    std::vector<Parameter> parameters;
    std::vector<Statement> body;
};

class ShapeLibrary {
public:
    explicit ShapeLibrary(const Sources& sources);

    // Reads "def NAME ... = layers" or "shape NAME ..." with its statements.
    void add(const Entry& entry);
    // Of several shapes with one name: that of the same file, else of the same folder, else the shared one.
    const Shape* find(const std::string& name, const Scope& from) const;
    std::vector<const Shape*> shared() const;

private:
    std::multimap<std::string, Shape> shapes_;
};

// One "draw" statement for the entry's body and one for each line below it.
std::vector<Statement> layersOf(const Entry& entry);

}  // namespace baker
