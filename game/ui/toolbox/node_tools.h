// Finding things in node trees, and small jobs on them. A search for what is not there gives null.
#pragma once

#include "ui/stagecraft.h"

namespace Utils {

// Depth first, beginning with the node itself.
Node* getNodeByTagRecursively(Node* root, int tag);
Node* getNodeByNameRecursively(Node* root, std::string_view name);
void hideChildNode(Node* root, int tag);
void playActionRecursively(Node* root, const Action& action);  // on all that is visible

// Widgets, by name, anywhere below a node.
Button* getButton(Node* root, std::string_view name);
ProgressTimer* getStudioLoadingBar(Node* root, std::string_view name);
// Both give a listener to the named button within the parent's tagged child. They return the child, and the button.
Node* initBtnNodeHandler(Node* parent, int tag, std::string_view name, Button::Listener listener);
Button* initBtnNodeHandlerReturnButton(Node* parent, int tag, std::string_view name, Button::Listener listener);

// Shows one of two nodes on the parent. A node lives only while it has a parent, so the other stays there, hidden.
void switchBtn(bool first, Node* parent, Node* a, Node* b);
void myRemoveFromParentAndCleanup(Node* node);

// The language of the machine, not the one chosen in the game.
enum class PlatformLanguage { Other = 0, Chinese = 1 };
PlatformLanguage getCurrentLanguage();
Node* showItemByLanguage(Node* parent, int chineseTag, int otherTag);  // removes the one that it does not show

Node* createNodeWithSpriteChild(std::string_view picture);
inline Node* createNodeWithSpriteFrameChild(std::string_view picture) { return createNodeWithSpriteChild(picture); }
void addBlackMask(Node* node);  // darkens slowly
void runWindowsPopupAction(Node* node);

NodeTree* playCsbAnimAndRemoveSelfWhenDone(Node* parent, Point position, std::string_view path);
void removeStudioCsbNodeAfterAnimOver(NodeTree* tree);
// A node file in the middle of the screen, with `content` in the slot that the file has for it.
NodeTree* loadAnimatedFrame(std::string_view path, Node* content);

}  // namespace Utils
