// The story so far, to be watched again: a shelf with a card for each restaurant's chapter. A card unfolds into its
// ten episodes, and those already seen can be played.
#pragma once

#include "home/lists/list_frame.h"

class UI_Layer_Story : public ListFrame {
public:
    // A delayed list waits for the home screen to fade in, and keeps touches from it meanwhile.
    explicit UI_Layer_Story(bool delayed);

private:
    static constexpr int kFolded = -1;

    struct Shelf {
        Handle<ScrollView> strip;
        Handle<Node> episodes;
        std::array<Handle<Button>, kRestaurantsPerTab> cards;
        int unfolded = kFolded;  // the card
    };

    void InitCreate();
    void addShelf(int tab);
    void letterCard(Node* card, int chapter) const;
    void SetStoryOpenIndex(int tab, int card);
    void CreateStoryInfo(int tab, int card);
    void addEpisode(Node* list, int chapter, int episode);
    void PlayStoryIdButton(int chapter, int episode);
    bool isSeen(int chapter, int episode) const;

    int storyStep_ = 0;  // the last episode seen of the campaign's chapter, -1 for none
    std::array<Shelf, kTabs> shelves_;
};
