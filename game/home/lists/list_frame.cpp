/*
 * Opens the panel that the books share, switches its tabs, and lays out columns and long texts.
 * Pages are collected under their tab as a book builds them, and choosing a tab sets the
 * visibility of every holder collected so far. The text helpers stand apart from the frame, and
 * choose their layout by whether the words contain Latin letters.
 */
#include "home/lists/list_frame.h"

#include <algorithm>

#include "data/queries.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

struct TabLook {
    std::string_view picture;
    float labelScale;
    Color outline;
};
constexpr TabLook kChosenTab{"SceneHome/UI_House_Top/Selete_Node_0.png", 1.2f, {200, 94, 0}};
constexpr TabLook kOtherTab{"SceneHome/UI_House_Top/Selete_Node_1.png", 1, {150, 113, 77}};

constexpr int kColumnWidth = 10;  // narrower than any character

// Looks for small letters alone, so a text of just capitals or digits counts as having none and is
// set one character a line.
bool hasLatinLetters(std::string_view words) {
    return std::ranges::any_of(words, [](char letter) { return 'a' <= letter && letter <= 'z'; });
}

}  // namespace

void ListFrame::openFrame(std::string_view picture, float closeY, bool fadePanel) {
    open(picture, {.offset = {0, -20}, .z = kContentZ, .fadePanel = fadePanel});
    addCloseButton({1061, closeY}, {}, {.sound = Sound::Button, .once = true});
}

// A holder is visible until a tab is next chosen, so one added after InitOptionInfo would show on
// the wrong tab too.
Node* ListFrame::addTabPage(int tab, int z) { return tabs_[tab].pages.emplace_back(panel()->add(make<Node>(), z)); }

Sprite* ListFrame::addTabPicture(int tab) {
    return CreateSprite(kChosenTab.picture, panel(), 2 + tab, {32, 378.f - 133 * tab});
}

void ListFrame::InitOptionInfo(int shownTab) {
    for (int tab = 0; tab < kTabs; ++tab) {
        tabs_[tab].picture = addTabPicture(tab);
        tabs_[tab].label = addLabel(tabs_[tab].picture, mainText("Name_Number_%d", tab + 1), {38, 132},
                                    {.size = BoolLangueChineseFon() ? 36 : 38, .color = {255, 240, 232}});
        // The touch area is separate from the tab's picture, and lies at 5, above the pictures at
        // 2 and 3.
        onTap(AddGeneralButton("PublicRes/TouchFangNull.png", panel(), 5, {32, 414.f - 132 * tab}, {0.9f, 1.24f}),
              [this, tab] { SetSeleteOption(tab); }, {.press = Press::None});
    }
    SetSeleteOption(shownTab);
}

void ListFrame::SetSeleteOption(int shownTab) {
    for (int tab = 0; tab < kTabs; ++tab) {
        const TabLook& look = tab == shownTab ? kChosenTab : kOtherTab;
        tabs_[tab].picture->setPicture(look.picture);
        tabs_[tab].label->setScale(look.labelScale);
        tabs_[tab].label->setOutline(look.outline, 2);
        for (Node* page : tabs_[tab].pages) page->setVisible(tab == shownTab);
    }
}

Label* addColumn(Node* parent, const Text& text, Point position, float height, LabelStyle style) {
    if (!hasLatinLetters(text.words)) {
        style.wrap = kColumnWidth;
        style.align = Align::Centre;
        style.fit = {0, height};
        return addLabel(parent, text, position, style);
    }
    // The turn makes the text's start the top and its foot the left side, so the anchor turns as
    // well: {0, 1}, the column's top left corner, becomes {0, 0} of the unturned words. The height
    // limit likewise becomes a limit on width.
    style.anchor = {1 - style.anchor.y, style.anchor.x};
    style.fit = {height, 0};
    Label* spine = addLabel(parent, text, position, style);
    spine->setRotation(90);
    return spine;
}

void addNotYetColumn(Node* parent, Point position, int size, int lineHeight) {
    addColumn(parent, textOf(kStoryInfo, "Story_Name_Null"), position, 400,
              {.size = size, .color = {218, 103, 84}, .lineHeight = lineHeight});
}

void addProse(Node* parent, const Text& text, const ProseLook& look) {
    // The English face is narrow and small for its size, and a page has room to spare.
    const int size = look.size ? look.size : hasLatinLetters(text.words) ? 26 : 20;
    Label* prose = makeLabel(
        text, {.size = size, .color = kPageInk, .wrap = look.wrap, .lineHeight = look.lineHeight, .anchor = {0, 1}});
    const Size view = look.window.size;
    // Never less than the window, so that a short text still starts at the top. With a window of
    // 328 and a margin of 14, prose 500 tall gives 528 and starts at 514; prose 200 tall gives 328
    // and starts at 314.
    const float height = std::max(view.height, prose->size().height + 2 * look.topMargin);
    CreateScrollView(parent, ScrollAxis::Vertical, view, {view.width, height}, look.window.origin)
        ->content()
        ->add(prose, kContentZ, {3, height - look.topMargin});
}
