// What the home screen's three books share: the dish catalogue, the hero gallery and the story list.
// Each is a large panel with a close button at its right edge, and perhaps two tabs at its left.
#pragma once

#include <array>

#include "ui/labels.h"
#include "ui/popup.h"

inline constexpr Color kPageInk{127, 76, 59};
inline constexpr std::string_view kStoryInfo = "StoryInfo";  // the dictionary of chapter titles and people's names

class ListFrame : public Popup {
protected:
    static constexpr int kTabs = 2;
    static constexpr int kRestaurantsPerTab = 20;

    void openFrame(std::string_view picture, float closeY, bool fadePanel = true);
    // A holder on the panel that shows only while its tab is chosen.
    Node* addTabPage(int tab, int z);
    void InitOptionInfo(int shownTab);  // the tabs, once their pages are there
    Sprite* addTabPicture(int tab);

private:
    struct Tab {
        Handle<Sprite> picture;
        Handle<Label> label;
        std::vector<Handle<Node>> pages;
    };

    void SetSeleteOption(int shownTab);

    std::array<Tab, kTabs> tabs_;
};

// A text that reads downwards and is at most `height` tall. Chinese stands one character a line; words in Latin letters
// are turned as on the spine of a book.
Label* addColumn(Node* parent, const Text& text, Point position, float height, LabelStyle style);

// What stands on a page or card that the story has not reached.
void addNotYetColumn(Node* parent, Point position, int size, int lineHeight);

// A long text in a window, which scrolls as far as the text goes.
struct ProseLook {
    Rect window;
    int wrap = 0;
    int lineHeight = 0;
    float topMargin = 0;
    int size = 0;  // of the letters, if not the page's own
};
void addProse(Node* parent, const Text& text, const ProseLook& look);
