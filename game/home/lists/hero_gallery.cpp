/*
 * Gathers the heroes already met into a strip of portraits and shows the chosen one beside it. Two
 * numberings meet here: a place counts along the strip, and `heroes_` turns it into an index in
 * the gallery table. Taps pass places, and the choice is remembered as a place. Choosing clears
 * and refills two holders, one for the figure with its name plate and one for the description.
 */
#include "home/lists/hero_gallery.h"

#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kNoActivity = -1;
constexpr int kActivityChapters = 10;

struct Hero {
    int figure;                  // also the number of the name
    int restaurant = 0;          // met on arriving there...
    int activity = kNoActivity;  // ...or by finishing this activity's story
    Point offset;                // rightwards and down
    int nameSqueeze = 0;         // off the name's line height
};

// The order is that of the strip, and a row's index also numbers its portrait and description,
// while `figure` numbers the figure and the name. Index 3 has portrait 3 and description 3, but
// figure 4 and name 4. A row put in the middle would therefore shift the portraits and
// descriptions of those after it.
constexpr Hero kGallery[] = {
    {.figure = 2, .restaurant = 0, .offset = {0, 10}},
    {.figure = 3, .restaurant = 0, .offset = {0, 10}, .nameSqueeze = 6},
    {.figure = 1, .restaurant = 0},
    {.figure = 4, .restaurant = 1, .offset = {0, 10}},
    {.figure = 6, .restaurant = 1, .offset = {0, 10}, .nameSqueeze = 5},
    {.figure = 9, .restaurant = 2, .offset = {12, 10}, .nameSqueeze = 6},
    {.figure = 20, .restaurant = 3},
    {.figure = 12, .restaurant = 3, .offset = {0, 10}},
    {.figure = 13, .restaurant = 5, .offset = {0, 10}},
    {.figure = 16, .restaurant = 5, .offset = {0, 10}, .nameSqueeze = 6},
    {.figure = 15, .restaurant = 5, .nameSqueeze = 6},
    {.figure = 23, .restaurant = 7},
    {.figure = 18, .restaurant = 7, .nameSqueeze = 5},
    {.figure = 19, .restaurant = 7, .nameSqueeze = 5},
    {.figure = 34, .activity = 1},
    {.figure = 38, .activity = 3, .offset = {2, 0}},
    {.figure = 50, .activity = 6, .offset = {4, 0}},
};

// For a hero of an activity the restaurant keeps its default of 0 and is not looked at. The
// activity's saved count must equal kActivityChapters exactly.
bool isMet(const Hero& hero) {
    if (hero.activity == kNoActivity) return DataSceneInfo.StorySceneId >= hero.restaurant;
    return GetIntDataInfoValue(SaveKey::kActivityChapters, 0, hero.activity) == kActivityChapters;
}

Point portraitAt(int place) { return {135.f * place + 90, 70}; }

}  // namespace

UI_Layer_Hero::UI_Layer_Hero() {
    openFrame("SceneHome/UI_Layer_Hero/Hero_Node.png", 440, false);
    // The figure and the strip lie behind the panel, and show through its two windows.
    stand_ = CreateSprite("SceneHome/UI_Layer_Hero/Hero_Base.png", panel(), -2, {315, 334})->add(make<Node>(), 2);
    CreateSprite("SceneHome/UI_Layer_Hero/Hero_Base2.png", panel(), -1, {314, 103});
    info_ = panel()->add(make<Node>(), kContentZ);
    InitHeroInfo();
}

void UI_Layer_Hero::InitHeroInfo() {
    for (int hero = 0; hero < std::ssize(kGallery); ++hero) {
        if (isMet(kGallery[hero])) heroes_.push_back(hero);
    }
    // 135 for each portrait and 45 over: four heroes make a strip 585 long in a window of 455.
    const Size length{135.f * heroes_.size() + 45, 145};
    Node* strip = CreateScrollViewZoder(panel(), -1, ScrollAxis::Horizontal, {455, 145}, length, {86, 30})->content();
    frame_ = CreateSprite("SceneHome/UI_Layer_Hero/Select_Node.png", strip, 3, {});
    for (int place = 0; place < std::ssize(heroes_); ++place) {
        const std::string portrait = fill("SceneHome/UI_Layer_Hero/Hero_ID_%d.png", heroes_[place]);
        onTap(AddGeneralButton(portrait, strip, kContentZ, portraitAt(place)),
              [this, place] { SetSeleteHeroId(place); });
    }
    // Needs at least one hero. The rows of restaurant 0 see to that as long as StorySceneId is not
    // negative.
    SetSeleteHeroId(0);
}

void UI_Layer_Hero::SetSeleteHeroId(int place) {
    // A second tap on the same portrait leaves the figure's animation running instead of starting
    // it again.
    if (place == selected_) return;
    selected_ = place;
    frame_->setPosition(portraitAt(place));
    const Hero& hero = kGallery[heroes_[place]];
    const bool chinese = BoolLangueChineseFon();

    stand_->removeChildren();
    // The offset counts downwards, so its y is subtracted: {12, 10} puts the figure at {232, -70}.
    Node* figure = ReturnStudioNode(fill("GameAction/StoryHero/Hero_%02d_Node.csb", hero.figure), stand_, 2,
                                    {220 + hero.offset.x, -60 - hero.offset.y});
    figure->setScale(0.56f);
    figure->setTag(kFadingTreeTag);
    playLoop(figure, "Story");

    Sprite* plate = CreateSprite("SceneHome/UI_Layer_Hero/Name_Node.png", stand_, 3, {125, 125});
    // The squeeze draws a name's lines closer: 6 makes the line height 34 instead of 40.
    addColumn(plate, textOf(kStoryInfo, "Hero_Name_%d", hero.figure), {36, 72}, 118,
              {.size = chinese ? 34 : 38, .color = {255, 243, 227}, .lineHeight = 40 - hero.nameSqueeze});

    info_->removeChildren();
    // Takes the index in the gallery, not `figure`, as the portrait does.
    addProse(info_, textOf("HeroInfo", "Cate_Hero_Info_%d", heroes_[place]),
             {.window = {{612, 64}, {345, 410}}, .wrap = 342, .lineHeight = chinese ? 33 : 30, .topMargin = 10});
}

Layer* Screens::heroGallery() { return make<UI_Layer_Hero>(); }
