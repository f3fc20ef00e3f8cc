/*
 * Places the common parts of full screens by their distance from the middle of the visible screen,
 * so they fit screens of different sizes. The content layer and the bars both start from that
 * point, which keeps them aligned with each other.
 */
#include "ui/full_screen.h"

#include "data/player_records.h"
#include "engine/base/random.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace {

constexpr int kBarDistance = 357;  // from the middle: the bars overlap the content by 3 points
constexpr int kLoadingHints = 2;

// Spring begins in February. Months count from 0.
int seasonOf(int month) { return (month + 11) % 12 / 3; }

}  // namespace

Layer* addContentLayer(Node* screen, int z) {
    // Half the content's size is taken off the centre to get the layer's corner: a screen of 1560
    // by 900 gives {780, 450} - {780, 360} = {0, 90}.
    auto* content = screen->add(make<Layer>(), z, screenCentre() - kContentSize.centre());
    content->setSize(kContentSize);
    return content;
}

namespace GameControl {

Point AdaptiveGamePost(int dy) { return AdaptiveGamePostXY(0, dy); }

Point AdaptiveGamePostXY(int dx, int dy) { return screenCentre() + Point(dx, dy); }

void CreateBaseTopSprete(Node* screen, int z) {
    // The anchors make each bar grow away from the content: the lower one hangs down from its top
    // edge, the upper one stands on its bottom edge.
    CreateSprite("SceneLoading/Bg_Base.png", screen, z, AdaptiveGamePost(-kBarDistance), 1, {0.5, 1});
    CreateSprite("SceneLoading/Bg_Top.png", screen, z, AdaptiveGamePost(kBarDistance), 1, {0.5, 0});
}

Node* GetNowGetRunningScene(int tag) {
    Node* scene = stage().scene();
    // Without a running scene the result is null, whatever the tag.
    return scene && tag != kNoTag ? scene->childWithTag(tag) : scene;
}

ScrollView* CreateScrollView(Node* parent, ScrollAxis axis, Size view, Size content, Point position) {
    return CreateScrollViewZoder(parent, kContentZ, axis, view, content, position);
}

ScrollView* CreateScrollViewZoder(Node* parent, int z, ScrollAxis axis, Size view, Size content, Point position) {
    return parent->add(make<ScrollView>(axis, view, content), z, position);
}

void CreateLoadingHintText(Node* parent) {
    Sprite* strip = CreateSprite("SceneLoading/loading_Text.png", parent, kContentZ, {780, 45});
    addLabel(strip, textOf("LoadingHintText", "HintText_Id_%d", dice().below(kLoadingHints)), {419, 27},
             {.size = 24, .color = {255, 237, 226}});
}

Sprite* GetHouseTopSceneSpreite() {
    // February is month 1 and gives 12 % 12 / 3 = 0; January is month 0 and gives 11 / 3 = 3, the
    // same season as November and December.
    return make<Sprite>(fill("StoryScene/Scene/HouseTop/Season_%d_%s.png", seasonOf(DataServerData.ClockMonth),
                             DataServerData.NightFlag ? "N" : "B"));
}

}  // namespace GameControl
