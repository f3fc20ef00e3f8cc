/*
 * Answers questions about the running scene by walking its node tree afresh at each call.
 * `allNodes` flattens the tree into drawing order, `visible` filters that list by type, by the
 * caller's test and by what can be seen, and `topmost` takes the last match. The searches for
 * pictures, labels and buttons are built from these three. The pointers returned belong to the
 * scene, so they are good only while their nodes live. `inkOnScreen` and `pictureAt` go to the
 * picture's file instead, because a node knows only its box.
 */
#include "tests/driver/sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"

using namespace engine;

namespace sight {
namespace {

// Children below zero are drawn before their parent, the rest after it: children at -1, 0 and 2
// give -1, the node, 0, 2. The first loop stops at the first child that is not negative, so this
// relies on children sorted by z.
void collect(Node& node, std::vector<Node*>& nodes) {
    const auto children = node.childrenInPlace();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, nodes);
}

// Climbs only while the parent passes its opacity on; a faded parent that does not leaves its
// children visible. Only an opacity of exactly zero counts.
bool fadedOut(const Node& node) {
    const Node* parent = node.parent();
    return node.opacity() == 0 || (parent && parent->passesOpacity() && fadedOut(*parent));
}

bool isVisible(const Node& node) {
    return node.showing() && (!fadedOut(node) || dynamic_cast<const Button*>(&node)) && boxOnScreen(node);
}

// Subclasses of T match too. The order of `allNodes` is kept, which `topmost` depends on.
template <class T, class Test>
std::vector<T*> visible(Test passes) {
    std::vector<T*> found;
    for (Node* node : allNodes())
        if (T* match = dynamic_cast<T*>(node); match && passes(*match) && isVisible(*match)) found.push_back(match);
    return found;
}

template <class T>
T* topmost(const std::vector<T*>& nodes) {
    return nodes.empty() ? nullptr : nodes.back();
}

// Matches whole path parts at the end: `coin.png` finds `ui/coin.png` but not `ui/bigcoin.png`.
// Equal sizes are tested first, since the index of the preceding character would otherwise wrap
// below zero.
bool hasPicture(const Sprite& sprite, std::string_view name) {
    const std::string_view path = sprite.picture();
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// By its own picture, or a caption or picture on it.
bool goesBy(const Node& node, std::string_view name) {
    // A hidden node ends the search of its branch, so a hidden caption names nothing.
    if (!node.visible()) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && hasPicture(*sprite, name)) return true;
    if (const auto* caption = dynamic_cast<const Label*>(&node); caption && caption->key() == name) return true;
    return std::ranges::any_of(node.childrenInPlace(), [&](const auto& child) {
        // A button inside another keeps its name to itself; otherwise the outer one would answer
        // to it as well.
        return !dynamic_cast<const Button*>(child.get()) && goesBy(*child, name);
    });
}

std::string className(const Node& node) {
    // The demangler allocates with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view whole = name.get();
    // Engine classes get an empty name, which `layerNames` then drops. For a class outside any
    // namespace `rfind` gives npos, and adding one wraps to 0, so the whole name is kept.
    return whole.starts_with("engine::") ? "" : std::string(whole.substr(whole.rfind(':') + 1));
}

}  // namespace

std::vector<Node*> allNodes() {
    std::vector<Node*> nodes;
    // There may be no scene. The overlay comes last because it lies over the scene, so its nodes
    // win in `topmost`.
    if (stage().scene()) collect(*stage().scene(), nodes);
    collect(stage().overlay(), nodes);
    return nodes;
}

std::vector<Node*> visibleNodes() {
    return visible<Node>([](const Node&) { return true; });
}

std::optional<Rect> boxOnScreen(const Node& node) {
    // Cuts the box by the screen, then by each clipping ancestor: a node from 100 to 300 across
    // under a clip from 0 to 200 keeps 100 to 200. Merely touching an edge leaves no width and
    // gives none.
    Rect box = node.worldBox().intersection({{}, visibleSize()});
    for (const Node* above = node.parent(); above; above = above->parent())
        if (above->clips()) box = box.intersection(above->worldBox());
    return box.size.width > 0 && box.size.height > 0 ? std::optional(box) : std::nullopt;
}

namespace {

std::optional<Bitmap> fileOf(const Sprite& sprite) {
    const auto file = assets().locate(sprite.picture());
    return file ? Bitmap::load(*file) : std::nullopt;
}

}  // namespace

// Unlike `boxOnScreen`, the result is not cut by the screen or by clipping.
std::optional<Rect> inkOnScreen(const Sprite& sprite) {
    const auto bitmap = fileOf(sprite);
    if (!bitmap) return std::nullopt;
    const Rect inked = bitmap->inkedBox();
    if (inked.size.width <= 0) return std::nullopt;
    // The file counts from its top, the node from its foot; a sprite may be drawn larger or smaller than its file.
    const float across = sprite.size().width / bitmap->width, up = sprite.size().height / bitmap->height;
    // For ink in rows 20 to 70 of a file 80 high, `top()` is 70, so the ink starts 10 above the
    // foot, or 20 if the sprite is drawn at double size.
    const Rect local{{inked.left() * across, (bitmap->height - inked.top()) * up},
                     {inked.size.width * across, inked.size.height * up}};
    return sprite.toWorld().bounds(local);
}

Color pictureAt(const Sprite& sprite, Point onScreen) {
    const auto bitmap = fileOf(sprite);
    if (!bitmap || sprite.size().width <= 0 || sprite.size().height <= 0) return {0, 0, 0, 0};
    const Point local = sprite.localPoint(onScreen);
    const int x = static_cast<int>(std::floor(local.x * bitmap->width / sprite.size().width));
    // Local y 0 reads the file's last row. Rounding down before the cast turns -0.3 into -1, which
    // the range check refuses; a plain cast would give 0 and read the edge pixel.
    const int y = bitmap->height - 1 - static_cast<int>(std::floor(local.y * bitmap->height / sprite.size().height));
    if (x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return {0, 0, 0, 0};
    return bitmap->at(x, y);
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.size.width > 0 && shared.size.height > 0;
}

// A node counts as within itself; a null on either side gives false.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

std::vector<Sprite*> pictures(std::string_view name) {
    return visible<Sprite>([&](const Sprite& sprite) { return hasPicture(sprite, name); });
}

Label* label(std::string_view key) {
    return topmost(visible<Label>([&](const Label& label) { return label.key() == key; }));
}

Label* labelSaying(std::string_view words) {
    return topmost(visible<Label>([&](const Label& label) { return label.text() == words; }));
}

std::vector<Button*> buttons() {
    return visible<Button>([](const Button&) { return true; });
}

Button* button(std::string_view name) {
    if (Button* found = topmost(visible<Button>([&](const Button& button) { return goesBy(button, name); })))
        return found;
    // Some captions lie over their button without being its children.
    const Label* caption = label(name);
    if (!caption) return nullptr;
    // The parents must match because the two boxes are compared in their parent's coordinates.
    return topmost(visible<Button>([&](const Button& button) {
        return button.parent() == caption->parent() && button.box().contains(caption->box().centre());
    }));
}

std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    for (const Node* node : allNodes())
        if (dynamic_cast<const Layer*>(node) && node->showing()) names.push_back(className(*node));
    std::erase(names, "");
    return names;
}

std::string screenName() {
    const Scene* scene = stage().scene();
    // The front child is the lowest in z, which is taken to be the screen's layer; popups above it
    // do not change the answer.
    return scene && !scene->childrenInPlace().empty() ? className(*scene->childrenInPlace().front()) : "";
}

}  // namespace sight
