/*
 * Writes a picture as SVG by walking its drawings from the outside in. drawLayers() splits a
 * drawing into layers, drawLayer() places one and repeats its copies, and drawSubject() decides
 * what the subject is and descends into it, often back to drawLayers(). The text is appended to
 * svg_ as the walk goes, so whoever opens a group must see it closed. A Frame travels along and
 * repeats in numbers the transforms being written, which gives line widths and the check against
 * the canvas. The definitions come last, once it is known what was used.
 */
#include "content/baker/pictures/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/baker/pictures/effects.h"
#include "content/baker/pictures/paint.h"

namespace baker {
namespace {

constexpr std::string_view kIllustrationMark = "noto:";
// Counted in layers inside layers. A shape that draws itself would otherwise recurse until the
// stack ran out.
constexpr int kDeepestNesting = 40;
// What antialiasing and a rounded outline may add at a picture's edge, in its pixels.
constexpr double kEdgeTolerance = 2;

using Settings = std::vector<std::pair<std::string, std::string>>;

// "30", "w/2" or "40%".
double lengthOf(const std::string& text, double whole, const Scope& scope) {
    // What stands before the % may itself be a formula; "40%" of a whole of 80 is 32.
    return text.ends_with('%') ? numberOf(text.substr(0, text.size() - 1), scope) * whole / 100 : numberOf(text, scope);
}

// Lengths that run across and down by turns. A single one stands for both.
std::vector<double> lengthsOf(const std::string& text, size_t count, Extent whole, const Scope& scope) {
    auto pieces = piecesOf(text, ',');
    // The text is doubled before percentages are worked out, so "50%" in a box of 120x80 gives 60
    // and 40, not 60 twice.
    if (pieces.size() == 1 && count == 2) pieces.push_back(pieces[0]);
    if (pieces.size() != count) throw Mistake(fmt::format("expected {} numbers in \"{}\"", count, text));
    std::vector<double> lengths;
    for (size_t i = 0; i < count; ++i)
        lengths.push_back(lengthOf(pieces[i], i % 2 ? whole.height : whole.width, scope));
    return lengths;
}

// Computed values are worked out here, in the given scope. A drawing stays text and keeps a
// pointer to that scope, where its names will be looked up later, so the scope has to outlive the
// value.
Value valueFor(const Parameter& parameter, const std::string& text, const Scope& scope) {
    switch (parameter.kind) {
        case Parameter::Kind::Computed: {
            // A number passed on chooses by its value, no longer by its place in a family.
            Value value = text.empty() ? Value::of(1) : evaluate(text, scope);
            if (value.number) value.place.reset();
            return value;
        }
        case Parameter::Kind::Text: return {.text = unwrapped(text)};
        case Parameter::Kind::Drawing: return {.text = unwrapped(text), .drawingOf = &scope};
        case Parameter::Kind::Choice: break;
    }
    const auto found = std::ranges::find(parameter.choices, text);
    // The place is the position among the choices, counted from 0.
    if (found != parameter.choices.end()) return {.text = text, .place = found - parameter.choices.begin()};
    std::string choices;
    for (const std::string& choice : parameter.choices) choices += " " + choice;
    throw Mistake(fmt::format("{} cannot be \"{}\", only one of:{}", parameter.name, text, choices));
}

const Parameter* parameterOf(const Shape* shape, const std::string& name) {
    if (!shape) return nullptr;
    const auto found = std::ranges::find(shape->parameters, name, &Parameter::name);
    return found == shape->parameters.end() ? nullptr : &*found;
}

// Arguments are read in the caller's scope, but a usual value is read in the new one, where the
// parameters declared before it are already set. Reordering a shape's parameters can therefore
// change what their usual values mean.
Scope scopeOf(const Shape& shape, const Settings& arguments, const Scope& caller) {
    Scope scope{.file = shape.origin.file, .folder = shape.folder, .shape = &shape};
    for (const Parameter& parameter : shape.parameters) {
        // Searched from the back, so when a setting is given twice the last one counts.
        const auto given = std::find_if(arguments.rbegin(), arguments.rend(),
                                        [&](const auto& argument) { return argument.first == parameter.name; });
        Value value = given == arguments.rend() ? valueFor(parameter, parameter.usual, scope)
                                                : valueFor(parameter, given->second, caller);
        // The new scope is local to this call, so no value may leave with a pointer to it. A usual
        // drawing is tied to the caller's scope instead.
        if (given == arguments.rend() && value.drawingOf) value.drawingOf = &caller;
        scope.values[parameter.name] = value;
    }
    return scope;
}

// Moves a copy inwards as far as its tilted corners would poke out of the layer's box, as at the sides of a pile.
Copy keptInside(Copy copy, double width, double height) {
    const double turn = copy.turn * std::numbers::pi / 180, cos = std::abs(std::cos(turn)),
                 sin = std::abs(std::sin(turn));
    const double across = copy.width * width, down = copy.height * height;
    // Positions are shares of the layer's box, measured from its centre. A copy half as wide and
    // high as a 100x100 box, turned by 45 degrees, reaches 70.7 across, which leaves room for 0.5
    // - 0.354 = 0.146 to either side. A copy too large for the box gets no room and sits in the
    // middle.
    const double roomX = std::max(0.0, 0.5 - (across * cos + down * sin) / 2 / width),
                 roomY = std::max(0.0, 0.5 - (across * sin + down * cos) / 2 / height);
    copy.x = std::clamp(copy.x, -roomX, roomX), copy.y = std::clamp(copy.y, -roomY, roomY);
    return copy;
}

}  // namespace

// One "subject settings..." of a drawing.
struct Painter::Layer {
    std::string subject;
    // Null when the subject is not the name of a shape; then no setting can be an argument.
    const Shape* shape = nullptr;
    Settings arguments, effects;
    // The layer's centre in the units of the box around it, with y counted downwards.
    double x = 0, y = 0, turn = 0, opacity = 1;
    Extent size;
    bool shown = true, flipped = false, upended = false, shadow = false, plain = false, bare = false, stretch = false;
    std::string arrangement = "pile";
    // Zero places means as many as there are copies.
    int count = 1, places = 0;

    // The shape's own parameters come first, so one called "size" or "shadow" takes the setting
    // away from the layer. What nobody knows is kept as an effect, and drawLayer() refuses it if
    // it is not one. Settings apply in the order written: "at" after "box" moves the centre and
    // keeps the size.
    void set(const std::string& key, const std::string& value, const Scope& scope, Extent box) {
        if (parameterOf(shape, key)) {
            arguments.emplace_back(key, value);
        } else if (key == "at") {
            const auto at = lengthsOf(value, 2, box, scope);
            // Heights are written from the bottom up: "60,20" in a box 80 high puts the centre at
            // y = 60.
            x = at[0], y = box.height - at[1];
        } else if (key == "size") {
            const auto sides = lengthsOf(value, 2, box, scope);
            size = {sides[0], sides[1]};
        } else if (key == "box") {
            const auto b = lengthsOf(value, 4, box, scope);
            // Unlike "at", this counts down from the top, to the upper left corner: "10,10,40,20"
            // has its centre at 30, 20.
            x = b[0] + b[2] / 2, y = b[1] + b[3] / 2, size = {b[2], b[3]};
        } else if (key == "pile" || key == "row" || key == "ring" || key == "scatter") {
            arrangement = key, count = static_cast<int>(numberOf(value, scope));
        } else if (!setSimple(key, value, scope)) {
            effects.emplace_back(key, value);
        }
    }

    bool setSimple(const std::string& key, const std::string& value, const Scope& scope) {
        constexpr std::pair<std::string_view, bool Layer::*> kSwitches[] = {
            {"if", &Layer::shown},       {"flip", &Layer::flipped}, {"flipy", &Layer::upended},
            {"shadow", &Layer::shadow},  {"plain", &Layer::plain},  {"bare", &Layer::bare},
            {"stretch", &Layer::stretch}};
        for (const auto& [name, member] : kSwitches) {
            if (key != name) continue;
            // A switch without a value is turned on; with one, the value decides, so a shape can
            // pass its own parameters on.
            this->*member = value.empty() || evaluate(value, scope).isTrue();
            return true;
        }
        // Opacity is read as a length of a whole of 1, so "40%" and "0.4" mean the same.
        if (key == "rotate")
            turn = numberOf(value, scope);
        else if (key == "opacity")
            opacity = lengthOf(value, 1, scope);
        else if (key == "of")
            places = static_cast<int>(numberOf(value, scope));
        else
            return false;
        return true;
    }
};

const Picture& Studio::picture(const std::string& folder, const std::string& path) const {
    // The folder's own picture wins over one at the same path from the root.
    auto found = pictures.find(pathIn(folder, path));
    if (found == pictures.end()) found = pictures.find(path);
    if (found == pictures.end()) throw Mistake(fmt::format("there is no picture \"{}\"", path));
    return found->second;
}

// As with nested SVG transforms, the new step acts on points before the older ones do. After a
// scale of 2, moving by 10 shifts the picture's point by 20.
Painter::Placement Painter::Placement::moved(double x, double y) const {
    return {a, b, c, d, a * x + c * y + e, b * x + d * y + f};
}

Painter::Placement Painter::Placement::scaled(double across, double down) const {
    return {a * across, b * across, c * down, d * down, e, f};
}

// Positive degrees turn clockwise, since y points down.
Painter::Placement Painter::Placement::turned(double degrees) const {
    const double turn = degrees * std::numbers::pi / 180, cos = std::cos(turn), sin = std::sin(turn);
    return {a * cos + c * sin, b * cos + d * sin, c * cos - a * sin, d * cos - b * sin, e, f};
}

// The geometric mean keeps the area: 4 pixels across and 1 down count as 2.
double Painter::Frame::pixels() const { return std::sqrt(pixelsAcross * pixelsDown); }

// Outlines grow far more slowly than what they surround, so that large and small things look drawn by one pen.
double Painter::Frame::line() const {
    const double side = std::min(size.width * pixelsAcross, size.height * pixelsDown);
    return std::clamp(std::sqrt(side) * 0.25, 1.0, 3.0) / pixels();
}

std::string Painter::svgOf(const Picture& picture, Studio& studio) {
    Painter painter(picture, studio);
    // The body has to be drawn first, because the drawing decides which gradients and
    // illustrations need defining.
    painter.drawBody(picture.layers, picture.scope, {.size = picture.size});
    std::string definitions = gradientDefinitions(painter.svg_);
    for (const std::string& name : painter.illustrations_) definitions += studio.illustrations.definition(name);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)",
                       picture.size.width, picture.size.height, definitions, painter.svg_);
}

void Painter::drawLayers(std::string_view text, const Scope& scope, const Frame& frame) {
    if (frame.depth > kDeepestNesting) throw Mistake("the drawing contains itself");
    for (const std::string& piece : piecesOf(text, ';')) {
        const auto words = wordsOf(piece);
        if (words.empty() || words[0] == "none") continue;
        // The shape is looked up before the settings are read, since set() has to know its
        // parameters.
        Layer layer{.subject = words[0], .shape = studio_.shapes.find(words[0], scope)};
        // Until a setting says otherwise, a layer fills its frame.
        layer.x = frame.size.width / 2, layer.y = frame.size.height / 2, layer.size = frame.size;
        for (size_t i = 1; i < words.size(); ++i) {
            const auto [key, value] = keyAndValue(words[i]);
            layer.set(key, value, scope, frame.size);
        }
        // A layer with no width or height is left out here, which also keeps the divisions by its
        // size further down from dividing by zero. The settings of a hidden layer have still been
        // read, so a bad number in one is reported.
        if (layer.shown && layer.size.width > 0 && layer.size.height > 0) drawLayer(layer, scope, frame);
    }
}

void Painter::drawLayer(const Layer& layer, const Scope& scope, const Frame& frame) {
    // Inside a stretched shape the units are made square again, so that a round fruit stays round in a wide bowl.
    const double pixels = frame.pixels(), across = pixels / frame.pixelsAcross, down = pixels / frame.pixelsDown;
    // With 4 pixels across and 1 down for each unit, a 10x10 layer covers 40x10 pixels. Its inner
    // box becomes 20x5 units of 2 pixels both ways, which covers the same area.
    Frame inner{{layer.size.width / across, layer.size.height / down},
                pixels,
                pixels,
                frame.bare || layer.bare,
                frame.depth + 1,
                frame.onPicture.moved(layer.x, layer.y)
                    .scaled(across, down)
                    .turned(layer.turn)
                    .scaled(layer.flipped ? -1 : 1, layer.upended ? -1 : 1)};
    // Kept apart because inner.onPicture is replaced for each copy, starting from here again. It
    // has to follow the same steps in the same order as the transform written next, or
    // keepOnCanvas() would measure another place than the one drawn.
    const Placement placed = inner.onPicture;
    const auto [width, height] = inner.size;
    svg_ +=
        fmt::format(R"svg(<g transform="translate({} {}) scale({} {}) rotate({}) scale({} {})" opacity="{}">)svg",
                    numberText(layer.x), numberText(layer.y), numberText(across), numberText(down),
                    numberText(layer.turn), layer.flipped ? -1 : 1, layer.upended ? -1 : 1, numberText(layer.opacity));

    std::string steps;
    for (const auto& [key, value] : layer.effects) {
        const auto step = filterSteps(key, value, scope, inner.line());
        if (!step) throw Mistake(fmt::format("\"{}\" has no setting \"{}\"", layer.subject, key));
        steps += *step;
    }
    if (steps.empty()) {
        // An empty group, so that the two closing tags at the end fit either way.
        svg_ += "<g>";
    } else {
        // The origin is the layer's centre here. Three quarters of the longer side is more than
        // half the diagonal of the box, so a copy fits at any tilt, and six line widths are added
        // around it.
        const double reach = std::max(width, height) * 0.75 + inner.line() * 6;
        svg_ += fmt::format(
            R"svg(<filter id="{0}" filterUnits="userSpaceOnUse" x="-{1}" y="-{1}" width="{2}" height="{2}" )svg"
            R"svg(color-interpolation-filters="sRGB">{3}</filter><g filter="url(#{0})">)svg",
            newId(), numberText(reach), numberText(reach * 2), steps);
    }
    for (Copy copy : copiesOf(layer.arrangement, layer.count, layer.places ? layer.places : layer.count)) {
        copy = keptInside(copy, width, height);
        inner.size = {width * copy.width, height * copy.height};
        // Goes from the layer's centre to the copy's centre, turns there, then steps back to the
        // copy's upper left corner, where drawSubject() expects the origin.
        inner.onPicture = placed.moved(copy.x * width, copy.y * height)
                              .turned(copy.turn)
                              .moved(-inner.size.width / 2, -inner.size.height / 2);
        svg_ += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) translate({} {})">)svg",
                            numberText(copy.x * width), numberText(copy.y * height), numberText(copy.turn),
                            numberText(-inner.size.width / 2), numberText(-inner.size.height / 2));
        drawSubject(layer, scope, inner);
        svg_ += "</g>";
    }
    svg_ += "</g></g>";
}

// Opens a group in which the design's coordinates fill the frame, with the layer's shadow on the ground below.
Painter::Frame Painter::openFitted(const Layer& layer, Frame frame, Extent design, bool stretch) {
    // A 100x50 design in a 200x200 frame could grow by 2 across and 4 down. Unless stretched it
    // takes 2 both ways and is centred, with 50 left above and below. The group stays open for the
    // caller to close.
    double across = frame.size.width / design.width, down = frame.size.height / design.height;
    if (!stretch && !layer.stretch) across = down = std::min(across, down);
    svg_ += fmt::format(R"svg(<g transform="translate({} {}) scale({:.5f} {:.5f})">)svg",
                        numberText((frame.size.width - design.width * across) / 2),
                        numberText((frame.size.height - design.height * down) / 2), across, down);
    if (layer.shadow && !frame.bare) {
        // In a 100x100 design the ellipse is centred at 86.5 with a half height of 15, so it ends
        // 1.5 below the design. It is written before the subject and so lies beneath it.
        const double depth = std::min(design.width, design.height) * 0.15;
        svg_ += fmt::format(R"(<ellipse cx="{0}" cy="{1}" rx="{0}" ry="{2}" stroke="none" fill="{3}"/>)",
                            numberText(design.width / 2), numberText(design.height - depth * 0.9), numberText(depth),
                            evaluate("cast(#2a140850)", {}).str());
    }
    frame.onPicture =
        frame.onPicture
            .moved((frame.size.width - design.width * across) / 2, (frame.size.height - design.height * down) / 2)
            .scaled(across, down);
    // From here on the frame is measured in the design's units, so the pixels for each unit grow
    // by the same factors.
    frame.size = design, frame.pixelsAcross *= across, frame.pixelsDown *= down;
    return frame;
}

void Painter::keepOnCanvas(const Layer& layer, const Frame& frame) const {
    if (picture_.bleeds) return;
    // The box's centre on the picture, and how far its corners reach from it across and down.
    const Placement& place = frame.onPicture;
    const double halfWidth = frame.size.width / 2, halfHeight = frame.size.height / 2;
    const double x = place.a * halfWidth + place.c * halfHeight + place.e,
                 y = place.b * halfWidth + place.d * halfHeight + place.f;
    // The absolute values cover turned and mirrored boxes alike: a 40x40 box turned by 45 degrees
    // reaches 28.3 each way.
    const double across = std::abs(place.a * halfWidth) + std::abs(place.c * halfHeight),
                 down = std::abs(place.b * halfWidth) + std::abs(place.d * halfHeight);
    // A positive number is how far the box runs over that edge: a centre at x = 10 with a reach of
    // 15 is 5 past the left one.
    const std::pair<std::string_view, double> beyond[] = {{"left", across - x},
                                                          {"right", x + across - picture_.size.width},
                                                          {"top", down - y},
                                                          {"bottom", y + down - picture_.size.height}};
    for (const auto& [edge, reach] : beyond) {
        if (reach <= kEdgeTolerance) continue;
        throw Mistake(
            fmt::format("\"{}\" runs {} past the {} edge of the {}x{} picture: draw it inside, or say "
                        "\"bleeds\" after the picture's size",
                        layer.subject, std::ceil(reach), edge, picture_.size.width, picture_.size.height));
    }
}

// The order of the tests matters: a drawing passed as a parameter hides a shape of the same name.
// Whichever branch draws calls openFitted() once, and the last line closes that group.
void Painter::drawSubject(const Layer& layer, const Scope& scope, Frame frame) {
    const std::string& subject = layer.subject;
    const auto passed = scope.values.find(subject);
    if (subject.starts_with('(')) {
        drawLayers(unwrapped(subject), scope, openFitted(layer, frame, frame.size, false));
    } else if (passed != scope.values.end() && passed->second.drawingOf) {
        // The text is read in the scope it came with, so its names mean what they meant where it
        // was written.
        drawLayers(passed->second.text, *passed->second.drawingOf, openFitted(layer, frame, frame.size, false));
    } else if (subject.starts_with(kIllustrationMark)) {
        drawIllustration(layer, openFitted(layer, frame, {Illustrations::kSide, Illustrations::kSide}, false));
    } else if (subject.ends_with(".png")) {
        const Picture& picture = studio_.picture(scope.folder, subject);
        // The other picture's layers are drawn again as vectors, so it stays sharp at any size.
        drawBody(picture.layers, picture.scope, openFitted(layer, frame, picture.size, false));
    } else if (const Shape* shape = layer.shape) {
        // A shape without a design size takes the frame's own, which makes the scale 1.
        frame = openFitted(layer, frame, shape->design.value_or(frame.size), shape->stretches);
        if (!frame.bare && !shape->composed) keepOnCanvas(layer, frame);
        drawBody(shape->body, scopeOf(*shape, layer.arguments, scope), frame);
    } else {
        throw Mistake(fmt::format("there is no shape \"{}\"", subject));
    }
    svg_ += "</g>";
}

// A first copy with a stroke, which every part inherits, gives the illustration the outline of our own shapes.
void Painter::drawIllustration(const Layer& layer, const Frame& frame) {
    const std::string name = layer.subject.substr(kIllustrationMark.size());
    // Asked for even when nothing will be drawn, so that a wrong name is reported in a bare
    // drawing too.
    studio_.illustrations.definition(name);
    if (frame.bare) return;
    keepOnCanvas(layer, frame);
    illustrations_.insert(name);
    if (!layer.plain) {
        // A stroke straddles its edge and the second copy covers the inner half, so about three
        // quarters of a line shows outside.
        svg_ += fmt::format(R"(<use href="#noto-{}" stroke-width="{}"/>)", name, numberText(frame.line() * 1.5));
    }
    svg_ += fmt::format(R"(<use href="#noto-{}" stroke="none" stroke-width="1"/>)", name);
}

}  // namespace baker
