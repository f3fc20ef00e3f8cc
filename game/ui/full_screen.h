// What full screens have in common: the band that holds their content, the bars beside it, and their scroll views.
#pragma once

#include "ui/stagecraft.h"
#include "ui/tags.h"

inline constexpr Size kContentSize{1560, 720};

// A layer of `kContentSize` in the middle of the visible screen.
Layer* addContentLayer(Node* screen, int z = 0);
inline Point screenCentre() { return visibleSize().centre(); }

namespace GameControl {

// The middle of the visible screen, moved by so much.
Point AdaptiveGamePost(int dy);
Point AdaptiveGamePostXY(int dx, int dy);

// The letterbox bars above and below the content, for screens that are taller than it.
void CreateBaseTopSprete(Node* screen, int z);

// The running scene for `kNoTag`, else its child with the tag, if any.
Node* GetNowGetRunningScene(int tag = kNoTag);

// What scrolls is added to the view's content().
ScrollView* CreateScrollView(Node* parent, ScrollAxis axis, Size view, Size content, Point position);
ScrollView* CreateScrollViewZoder(Node* parent, int z, ScrollAxis axis, Size view, Size content, Point position);

void CreateLoadingHintText(Node* parent);  // the strip at the foot of the start-up scene
Sprite* GetHouseTopSceneSpreite();         // the rooftop in this season, by day or night; without a parent

}  // namespace GameControl
