// Turns a picture's layers, and the shapes and illustrations that they name, into one SVG document.
#pragma once

#include <set>

#include "content/baker/pictures/illustrations.h"
#include "content/baker/pictures/shapes.h"

namespace baker {

struct Picture {
    Line origin;
    Extent size;
    Scope scope;
    std::vector<Statement> layers;
    bool bleeds = false;  // Meant to run off its canvas, as a counter or a bar does; others must stay inside it.
};

// All that a drawing can name.
struct Studio {
    ShapeLibrary shapes;
    Illustrations illustrations;
    std::map<std::string, Picture> pictures;

    // By a path inside the folder or from the pack's root.
    const Picture& picture(const std::string& folder, const std::string& path) const;
};

class Painter {
public:
    static std::string svgOf(const Picture& picture, Studio& studio);

private:
    // Where a point of a box lies on the picture: x' = a x + c y + e, y' = b x + d y + f, as in SVG.
    struct Placement {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

        Placement moved(double x, double y) const;
        Placement scaled(double across, double down) const;
        Placement turned(double degrees) const;
    };

    // The box being drawn into, with y down from its upper left corner.
    struct Frame {
        Extent size;
        double pixelsAcross = 1, pixelsDown = 1;  // Of the picture, for each unit of the box.
        bool bare = false;                        // Only a vessel's contents are wanted.
        int depth = 0;
        Placement onPicture;

        double pixels() const;
        double line() const;
    };
    struct Layer;

    Painter(const Picture& picture, Studio& studio) : studio_(studio), picture_(picture) {}

    // Layers: painter.cpp.
    void drawLayers(std::string_view text, const Scope& scope, const Frame& frame);
    void drawLayer(const Layer& layer, const Scope& scope, const Frame& frame);
    void drawSubject(const Layer& layer, const Scope& scope, Frame frame);
    void drawIllustration(const Layer& layer, const Frame& frame);
    Frame openFitted(const Layer& layer, Frame frame, Extent design, bool stretch);
    // Refuses a shape or illustration whose box, as drawn, runs past the picture's canvas.
    void keepOnCanvas(const Layer& layer, const Frame& frame) const;
    std::string newId() { return "id" + std::to_string(++ids_); }

    // Statements of shapes: statements.cpp.
    void drawBody(const std::vector<Statement>& body, Scope scope, const Frame& frame);
    void runAll(const std::vector<Statement>& statements, Scope& scope, const Frame& frame);
    void run(const Statement& statement, Scope& scope, const Frame& frame);

    Studio& studio_;
    const Picture& picture_;
    std::string svg_;
    std::set<std::string> illustrations_;
    int ids_ = 0;
};

}  // namespace baker
