// The chapters of an activity's story, one page at a time: the chapter's name, arrows to the chapters already
// bought, and under them a buy button for the next chapter or a play button for one bought already. Either button
// leaves for the chapter's story. The screen says what a chapter costs, in what, and what else buying it does.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "ui/buttons.h"
#include "ui/labels.h"

struct ChapterPagerLayout {
    Point button, left, right, name;
    LabelStyle nameStyle;
};

// How the chapters are sold.
struct ChapterSale {
    std::span<const int> prices;  // of each chapter; as many as there are chapters
    std::string priceLogo;        // on the buy button, beside the price
    std::function<int()> balance;
    std::string_view refusal;                         // the hint when the balance falls short
    std::function<void(int price, int chapter)> pay;  // takes the price, and whatever else the chapter brings
    bool award = false;                               // the story of a chapter bought shows what it paid
};

class ChapterPager {
public:
    // Opens on the chapter to buy, or once all are bought on the one played last. The buy button has a red dot when
    // the balance pays the chapter.
    ChapterPager(Node* panel, int activity, const ChapterPagerLayout& layout, ChapterSale sale);

    int bought() const { return bought_; }

private:
    int chapters() const { return static_cast<int>(sale_.prices.size()); }
    int nextChapter() const { return std::min(bought_, chapters() - 1); }
    int price() const { return sale_.prices[nextChapter()]; }
    void turn(int step);
    void BtnClearStoryFunc();
    void BtnPlayStoryFunc();
    // After the last chapter, the player next comes back to the first.
    void countBought();
    void playChapter(int chapter, bool award);

    ChapterSale sale_;
    int activity_;
    int bought_;
    int page_;
    Handle<Button> buy_, play_, left_, right_;
    Handle<Label> name_, price_;
};
