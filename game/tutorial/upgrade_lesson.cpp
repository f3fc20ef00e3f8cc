// The lesson on the level entry: it lights one upgrade card, and takes no touch but that on the card's button.
#include "tutorial/teach_scene_com.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

namespace {

struct CardPlaces {
    Point light, button, finger;
};

// Each set of places holds the patch of light, the target for the tap and the finger that points
// at it. The target has its own place, 109 points below the light on both cards.
constexpr CardPlaces kDishCard{{470, 315}, {470, 206}, {472, 190}};
constexpr CardPlaces kStationCard{{1092, 315}, {1090, 206}, {1092, 190}};

}  // namespace

// The lesson has one step and a single piece of state, armed_. It turns true when the finger
// appears and false again with the tap that buys, which also takes the lesson down.
class UI_Layer_Main_Teach : public TeachSceneCom {
public:
    UI_Layer_Main_Teach(const CardPlaces& card, Callback buy) : buy_(std::move(buy)) {
        GameTeachInitFunc(true);
        SetShowTeachNode(false);
        CreateShadowLayer(this);
        CreateShowyNode(kSquareHighlight, card.light, {1.3f, 1.8f});
        target_ = GameControl::CreateSprite("PublicRes/TouchFangNull.png", overlay(), 10, card.button, {1.5f, 1.f});
        // Until this delay is over the target ignores taps, so the player sees the finger before
        // anything can be bought.
        after(1, [this, card] {
            armed_ = true;
            CrateFingerNode(card.finger, false);
        });
        TouchDispatcher(true);
    }

    bool touchBegan(const Touch& touch) override {
        // A touch that comes too early or misses the target has no effect, yet gets the same
        // answer, true, as the one that counts.
        if (!armed_ || !GameControl::BoolRectTouch(target_, touch.position)) return true;
        // Disarming comes before buy_, so a further touch cannot buy a second time.
        armed_ = false;
        buy_();
        DeleteTeachInit();
        SetTouchSwallow(false);
        DeleteShadowLayer();
        return true;
    }

private:
    Callback buy_;
    Handle<> target_;
    bool armed_ = false;
};

Layer* Screens::upgradeLesson(bool station, Callback buy) {
    return make<UI_Layer_Main_Teach>(station ? kStationCard : kDishCard, std::move(buy));
}
