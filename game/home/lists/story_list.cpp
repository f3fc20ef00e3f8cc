/*
 * Lays out the chapters as cards on two shelves, and unfolds one at a time on each to list its
 * episodes. What may be read follows from the restaurant reached and the saved story step, which
 * must be loaded before the cards are lettered. The chapter being played is kept in the shared
 * scene data, so that the list opens at it when it is next built. Unfolding moves the later cards
 * aside, resizes the shelf, glides to the card and fills the gap with a sheet of episodes.
 */
#include "home/lists/story_list.h"

#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/appear_after.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kEpisodes = 10;
constexpr int kNoChapter = -1;
constexpr double kDelaySeconds = 1.5;

constexpr float kCardStep = 155;
constexpr float kEpisodesGap = 517;
// Twenty cards of 155 and a margin of 22. The unfolded shelf is longer by about the gap of 517.
constexpr Size kFoldedShelf{3122, 460};
constexpr Size kUnfoldedShelf{3640, 460};

// By card, how far along the shelf glides, in percent.
constexpr float kFoldingStops[] = {0,    6.5,  13.3, 20.2, 27.1, 34.0, 40.9, 47.8, 54.7, 61.6,
                                   68.5, 75.4, 82.3, 89.2, 96.1, 100,  100,  100,  100,  100};
// These differ from the folding stops because the shelf is longer. In a window of 873 the folded
// one can move 2249, of which a card's 155 is about 6.9 percent; the unfolded one can move 2767,
// which makes about 5.6. New card or shelf sizes need new stops in both tables.
constexpr float kUnfoldingStops[] = {0,    5.8,  11.4, 17.0, 22.6, 28.2, 33.8, 39.4, 45.0, 50.6,
                                     56.2, 61.8, 67.4, 73.0, 78.6, 84.2, 89.8, 95.4, 99.9, 99.9};

std::string pictureOf(std::string_view name) { return fill("SceneHome/UI_Layer_Story/%s.png", name); }

Point cardAt(int card) { return {kCardStep * card + 88, 230}; }

}  // namespace

UI_Layer_Story::UI_Layer_Story(bool delayed) {
    appearAfter(this, delayed ? kDelaySeconds : 0, [this] { InitCreate(); });
}

// Chapters before the one reached are seen whole, and the one reached as far as the story step,
// inclusive. With chapter 3 reached and step 4, episode 4 of chapter 3 is seen and episode 5 is
// not. The two shelves have cards up to number 39, so the number is checked as a campaign
// restaurant first.
bool UI_Layer_Story::isSeen(int chapter, int episode) const {
    const int reached = DataSceneInfo.StorySceneId;
    return isCampaignRestaurant(chapter) && (chapter < reached || (chapter == reached && episode <= storyStep_));
}

void UI_Layer_Story::InitCreate() {
    openFrame(pictureOf("Node_Story"), 440);
    storyStep_ = GetIntDataInfoValue(SaveKey::kStoryId);
    for (int tab = 0; tab < kTabs; ++tab) addShelf(tab);

    int shownTab = 0;
    // Chapter 23 is card 3 of the second shelf. Unfolding it makes its own sound, so the opening
    // sound is for the other branch.
    if (const int chapter = DataSceneInfo.StoryOpenIndex; chapter != kNoChapter) {
        shownTab = chapter / kRestaurantsPerTab;
        SetStoryOpenIndex(shownTab, chapter % kRestaurantsPerTab);
    } else {
        ZpAudio::playEffect(Sound::Button);
    }
    // Comes last, because it hides the holders of the other tab, which the shelves have to
    // register first.
    InitOptionInfo(shownTab);
}

void UI_Layer_Story::addShelf(int tab) {
    Shelf& shelf = shelves_[tab];
    shelf.strip = CreateScrollView(addTabPage(tab, 0), ScrollAxis::Horizontal, {873, 460}, kFoldedShelf, {110, 39});
    // The episodes' sheet has its own holder, so that it can be cleared while the cards stay.
    shelf.episodes = shelf.strip->content()->add(make<Node>(), kContentZ);
    for (int card = 0; card < kRestaurantsPerTab; ++card) {
        shelf.cards[card] = AddGeneralButton(pictureOf("Node_Goods"), shelf.strip->content(), kContentZ, cardAt(card));
        // The button is silent because SetStoryOpenIndex picks the sound, a different one for a
        // chapter not yet reached.
        onTap(shelf.cards[card], [this, tab, card] { SetStoryOpenIndex(tab, card); }, {.sound = Sound::None});
        letterCard(shelf.cards[card], tab * kRestaurantsPerTab + card);
    }
}

void UI_Layer_Story::letterCard(Node* card, int chapter) const {
    // A chapter whose first episode is unseen gets no title, just the notice.
    if (!isSeen(chapter, 0)) return addNotYetColumn(card, {73, 222}, 60, 70);
    addColumn(card, textOf(kStoryInfo, "Story_Name_ID_%d", chapter), {30, 410}, 140,
              {.size = 24, .color = {146, 71, 31}, .lineHeight = 28, .anchor = {0, 1}});
    addColumn(card, textOf(kStoryInfo, "Story_Name_Info_%d", chapter), {74, 225}, 230,
              {.size = 30, .color = {141, 72, 31}, .lineHeight = 35});
    if (isSeen(chapter, kEpisodes - 1)) CreateSprite(pictureOf("End"), card, kContentZ, {75, 68}, 0.9f);
}

void UI_Layer_Story::SetStoryOpenIndex(int tab, int card) {
    if (!isSeen(tab * kRestaurantsPerTab + card, 0)) return ZpAudio::playEffect(Sound::Open);
    ZpAudio::playEffect(Sound::Button);

    Shelf& shelf = shelves_[tab];
    // A tap on the unfolded card folds it. A tap on another moves the unfolding there, with no
    // folding in between.
    const bool folding = shelf.unfolded == card;
    shelf.unfolded = folding ? kFolded : card;
    for (int other = 0; other < kRestaurantsPerTab; ++other) {
        // Set from the card's home position rather than shifted from where it stands, so nothing
        // has to be undone first. Unfolding card 2 moves card 3 from 553 to 1070.
        shelf.cards[other]->setX(cardAt(other).x + (!folding && other > card ? kEpisodesGap : 0));
    }
    // The size goes before the glide, since the stops are percentages for the new length.
    shelf.strip->setContentSize(folding ? kFoldedShelf : kUnfoldedShelf);
    shelf.strip->glideToPercent({folding ? kFoldingStops[card] : kUnfoldingStops[card], 0}, 1);
    shelf.episodes->removeChildren();
    if (folding) {
        // Without this, a chapter that was played and then folded would unfold again the next time
        // the list is built.
        DataSceneInfo.StoryOpenIndex = kNoChapter;
    } else {
        CreateStoryInfo(tab, card);
    }
}

void UI_Layer_Story::CreateStoryInfo(int tab, int card) {
    const int chapter = tab * kRestaurantsPerTab + card;
    // The sheet is centred in the gap: for card 2 it stands at 735, between that card at 398 and
    // the next at 1070.
    Sprite* sheet =
        CreateSprite(pictureOf("Info_Node"), shelves_[tab].episodes, kContentZ, {kCardStep * card + 425, 231});
    CreateSprite(pictureOf("Info_Arrows"), sheet, kContentZ, {-1, 221});

    // Ten rows of 64 and a margin of 15; the last row's centre is at 41. More episodes would need
    // a taller list.
    Node* list = CreateScrollView(sheet, ScrollAxis::Vertical, {450, 280}, {450, 655}, {28, 135})->content();
    for (int episode = 0; episode < kEpisodes; ++episode) addEpisode(list, chapter, episode);

    Sprite* seal = CreateSprite(pictureOf("Story_Begin"), sheet, kContentZ, {71, 69});
    addLabel(seal, textOf(kStoryInfo, "Story_Name_Begin"), {30, 30},
             {.size = 32, .color = {255, 240, 230}, .fit = {46, 0}});
    addLabel(
        sheet, textOf(kStoryInfo, "Story_Begin_%d", chapter), {110, BoolLangueChineseFon() ? 73.f : 68.f},
        {.size = 20, .color = {171, 103, 63}, .wrap = 370, .lineHeight = 25, .anchor = {0, 0.5f}, .fit = {0, 100}});
}

void UI_Layer_Story::addEpisode(Node* list, int chapter, int episode) {
    Sprite* row = CreateSprite(pictureOf("Tabs_Node"), list, kContentZ, {212, 617.f - 64 * episode});
    // Numbers shown to the player start at 1, so chapter 9 reads as 10 and gets the smaller
    // letters for its second digit.
    addLabel(row, fill("%d-%d", chapter + 1, episode + 1), {30, 31},
             {.size = chapter < 9 ? 22 : 20, .color = {255, 243, 228}, .font = kFontInSea, .fit = {52, 0}});

    const bool seen = isSeen(chapter, episode);
    const Text title =
        seen ? textOf(kStoryInfo, "Story_%d_Name_%d", chapter, episode) : textOf(kStoryInfo, "Story_Name_UnClear");
    addLabel(row, title, {78, seen && BoolLangueChineseFon() ? 46.f : 43.f},
             {.size = 24, .color = {140, 85, 56}, .wrap = 200, .lineHeight = 35, .anchor = {0, 1}});
    if (!seen) return;

    Button* play = AddGeneralButton(pictureOf("Tabs_True"), row, kContentZ, {380, 31});
    addCaption(play, mainText("Story_Play"), BtnColor::Blue, 22, {44, 20});
    onTap(play, [this, chapter, episode] { PlayStoryIdButton(chapter, episode); },
          {.press = Press::TintCaption, .once = true});
}

void UI_Layer_Story::PlayStoryIdButton(int chapter, int episode) {
    // Remembered before the scene is replaced, so that InitCreate can unfold this chapter when the
    // list is built again.
    DataSceneInfo.StoryOpenIndex = chapter;
    if (chapter == 0) {
        stage().replaceScene(Screens::storyLoading(chapter, episode), 0.5);
    } else {
        stage().replaceScene(Screens::story(chapter, episode), 1);
    }
}

Layer* Screens::storyList(bool delayed) { return make<UI_Layer_Story>(delayed); }
