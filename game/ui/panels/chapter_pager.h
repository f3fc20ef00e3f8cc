// The chapters of an activity's story, one page at a time: the chapter's name, arrows to the chapters already
// bought, and under them a buy button for the next chapter or a play button for one bought already. The screen
// decides what a chapter costs and what buying it does; the pager only pages and says which page was chosen.
#pragma once

#include <functional>
#include <string>

#include "ui/buttons.h"
#include "ui/labels.h"

struct ChapterPagerLayout {
    int chapters = 10;
    Point button, left, right, name;
    LabelStyle nameStyle;
    std::string priceLogo;  // on the buy button, beside the price
};

class ChapterPager {
public:
    using Chosen = std::function<void(Button* button, int chapter)>;

    // Opens on the chapter to buy, or once all are bought on the one played last.
    ChapterPager(Node* panel, int activity, const ChapterPagerLayout& layout, Chosen buy, Chosen play);

    int page() const { return page_; }
    int bought() const { return bought_; }
    int nextChapter() const { return std::min(bought_, layout_.chapters - 1); }
    // The price of the next chapter on the buy button, with a red dot when it can be paid.
    void showPrice(int price, bool affordable);

    // Tells the chapter's story; `award` pays out what buying it promised as the story ends.
    static void playChapter(int activity, int chapter, bool award);
    // Counts the next chapter bought; after the last, the player next comes back to the first.
    void countBought();

private:
    void turn(int step);

    ChapterPagerLayout layout_;
    int activity_;
    int bought_;
    int page_;
    Handle<Button> buy_, play_, left_, right_;
    Handle<Label> name_, price_;
};
