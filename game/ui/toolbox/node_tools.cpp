/*
 * Searches node trees by tag or name and does small jobs on what it finds, such as giving a button
 * its listener, picking a node by language or playing an animation that removes itself. The
 * searches share one walk that accepts a null root, so the result of one lookup can go straight
 * into the next. The other functions expect the node or parent they are given to exist.
 */
#include "ui/toolbox/node_tools.h"

#include <cstdlib>

#include "ui/full_screen.h"
#include "ui/node_files.h"
#include "ui/tween_steps.h"

namespace {

constexpr int kContentSlotTag = 8;

// The first match ends the walk, so of several nodes with the same tag or name the later ones are
// never reached.
Node* findFirst(Node* root, const std::function<bool(const Node&)>& matches) {
    if (!root || matches(*root)) return root;
    for (Node* child : root->children()) {
        if (Node* found = findFirst(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

namespace Utils {

Node* getNodeByTagRecursively(Node* root, int tag) {
    return findFirst(root, [tag](const Node& node) { return node.tag() == tag; });
}

Node* getNodeByNameRecursively(Node* root, std::string_view name) {
    return findFirst(root, [name](const Node& node) { return node.name() == name; });
}

void hideChildNode(Node* root, int tag) {
    if (Node* found = getNodeByTagRecursively(root, tag)) found->hide();
}

void playActionRecursively(Node* root, const Action& action) {
    // A hidden node ends the descent, so children below it are passed over even if they are marked
    // visible themselves.
    if (!root->visible()) return;
    root->run(action);
    for (Node* child : root->children()) playActionRecursively(child, action);
}

Button* getButton(Node* root, std::string_view name) {
    // The cast is tried on the first node of that name alone. If that is another kind of node, the
    // result is null even when a button of the same name comes later.
    return dynamic_cast<Button*>(getNodeByNameRecursively(root, name));
}

ProgressTimer* getStudioLoadingBar(Node* root, std::string_view name) {
    return dynamic_cast<ProgressTimer*>(getNodeByNameRecursively(root, name));
}

Node* initBtnNodeHandler(Node* parent, int tag, std::string_view name, Button::Listener listener) {
    initBtnNodeHandlerReturnButton(parent, tag, name, std::move(listener));
    // The child is returned whether or not the button was found in it, so a result here does not
    // prove that the listener was set.
    return parent->childWithTag(tag);
}

Button* initBtnNodeHandlerReturnButton(Node* parent, int tag, std::string_view name, Button::Listener listener) {
    Button* button = getButton(parent->childWithTag(tag), name);
    if (button) button->onTouch(std::move(listener));
    return button;
}

void switchBtn(bool first, Node* parent, Node* a, Node* b) {
    // Passing the node's own z keeps its place in the drawing order.
    parent->add(a, a->z())->setVisible(first);
    parent->add(b, b->z())->setVisible(!first);
}

void myRemoveFromParentAndCleanup(Node* node) { node->removeFromParent(); }

// A locale such as "zh_CN.UTF-8" counts as Chinese; an unset one counts as other.
PlatformLanguage getCurrentLanguage() {
    const char* locale = std::getenv("LANG");
    return locale && std::string_view(locale).starts_with("zh") ? PlatformLanguage::Chinese : PlatformLanguage::Other;
}

Node* showItemByLanguage(Node* parent, int chineseTag, int otherTag) {
    const bool chinese = getCurrentLanguage() == PlatformLanguage::Chinese;
    // The unwanted node goes even when the wanted one is absent and the result is null.
    if (Node* unwanted = parent->childWithTag(chinese ? otherTag : chineseTag)) unwanted->removeFromParent();
    Node* wanted = parent->childWithTag(chinese ? chineseTag : otherTag);
    if (wanted) wanted->show();
    return wanted;
}

Node* createNodeWithSpriteChild(std::string_view picture) {
    Node* node = make();
    node->add(make<Sprite>(picture));
    return node;
}

void addBlackMask(Node* node) { node->add(make<ColorLayer>(Color{0, 0, 0, 0}))->run(fadeTo(2, 200)); }

void runWindowsPopupAction(Node* node) {
    // The pop takes 0.42 seconds and ends at scale 1, so any scale the node had before is lost.
    node->setScale(0.1);
    node->run(TweenSteps::scaleThrough({{0.2, 1}, {0.06, 1.02}, {0.08, 0.98}, {0.08, 1}}));
}

NodeTree* playCsbAnimAndRemoveSelfWhenDone(Node* parent, Point position, std::string_view path) {
    NodeTree* tree = GameControl::ReturnStudioNode(path, parent, 0, position);
    playOnce(tree);
    // The tree removes itself later, so the returned pointer must not be kept beyond the
    // animation.
    removeStudioCsbNodeAfterAnimOver(tree);
    return tree;
}

void removeStudioCsbNodeAfterAnimOver(NodeTree* tree) {
    // The removal is timed from the file's frame count, not triggered by the timeline. The extra
    // tenth of a second puts it after the last frame is due.
    tree->run(sequence(delay(timelineFrames(tree->file()) * kFrameSeconds + 0.1), removeSelf()));
}

NodeTree* loadAnimatedFrame(std::string_view path, Node* content) {
    auto* frame = make<NodeTree>(path);
    frame->setPosition(screenCentre());
    // The content goes in first because the slot then takes its size. If the file has no slot, the
    // content is not added. The frame itself still needs a parent.
    if (Node* slot = frame->childWithTag(kContentSlotTag)) slot->setSize(slot->add(content, kContentZ)->size());
    return frame;
}

}  // namespace Utils
