/*
 * Covers the level with a shadow and two highlights, the second of them placed by table for an
 * angry guest, and removes itself after `kShownSeconds`.
 */
#include "play/rescue/over_teach_com.h"

#include "data/scene_info.h"
#include "play/scene_game_status.h"
#include "ui/highlight.h"

namespace {

constexpr double kShownSeconds = 2.5;

Point angryGuestAt(int table) {
    // Tables count from 0: x is 370, 650, 930 with all seats, else 480, 797, 1114.
    return {DataSceneInfo.SeatCount == kMaxSeats ? 370 + 280 * table : 480 + 317 * table, 527};
}

}  // namespace

OverTeachCom::OverTeachCom(const Node& playLayer, Rescue kind, Point place, int table) {
    const bool anger = kind == Rescue::Anger;
    CreateShadowLayer(this);
    addHighlight(this, playLayer.worldPoint(kFailRuleSign), {.scale = 0.5, .turn = 0});
    addHighlight(this, playLayer.worldPoint(anger ? angryGuestAt(table) : place),
                 {.scale = anger ? 1.2 : 0.85, .turn = 1});
    TouchDispatcher(true);
    run(sequence(delay(kShownSeconds), removeSelf()));
}
