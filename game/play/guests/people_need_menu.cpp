/*
 * Builds the column of dishes in an order bubble and strikes them off as they are served. The
 * dishes are drawn first, then given hidden holders, placed in rows, and popped in either at once
 * or when the cover is tapped. `FoodId` and `NeedSum` are the state behind it all: a served slot
 * holds `kNoDish`, and `NeedSum` must match the number of the other slots, because it selects the
 * row heights.
 */
#include "play/guests/people_need_menu.h"

#include <algorithm>
#include <span>

#include "data/progress.h"
#include "data/records.h"
#include "engine/base/random.h"
#include "play/guests/goal_flights.h"
#include "play/orders/dish_pictures.h"
#include "play/scene_game.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr Point kColumnCentre{62, 116};
// By the number of dishes still wanted.
constexpr float kRowHeights[kLargestOrder][kLargestOrder] = {{116}, {154, 78}, {180, 116, 52}};

constexpr int kHiddenOrderTutorial = 4;
constexpr int kTapsThatTeach = 3;

// Either order makes a cycle of 5 s, so a dish and its question mark stay opposed: after 2 s one
// fades out just as the other fades in.
Action blinking(bool shownFirst) {
    const Action out = sequence(delay(2), fadeOut(0.5)), in = sequence(delay(2), fadeIn(0.5));
    return forever(shownFirst ? sequence(out, in) : sequence(in, out));
}

}  // namespace

void PeopleNeedMenu::CreateNeedFoodSprite(Node* background, int dishes) {
    NeedSum = dishes;
    NeedBgNode = background;
    const OrderLook look = takeLook();
    CreateSceneMenuNeed(look);
    CollatingFoodPost();
    look == OrderLook::Hidden ? putCoverOn() : popDishesIn();
}

OrderLook PeopleNeedMenu::takeLook() {
    int& guest = HostGame.PeoplePlayKindIndex;
    // The counter belongs to the host, so successive bubbles continue the ring. It wraps before
    // the read: with 5 entries, the guest after entry 4 finds 5 here and gets entry 0.
    if (guest >= GoodsData.OrderSizeCount) guest = 0;
    const OrderLook look = GoodsData.SpecialGuest[guest++];
    // The ring has moved on by now even if the level has no special orders.
    return DataGameKitchenData.OrderPlayMode == SpecialOrders::None ? OrderLook::Plain : look;
}

void PeopleNeedMenu::CreateSceneMenuNeed(OrderLook look) {
    // Only the first `NeedSum` slots are filled; the others keep `kNoDish` and never get a holder.
    const auto dishes = std::span(FoodId).first(NeedSum);
    std::ranges::generate(dishes, takeOrderedDish);
    dice().shuffle(dishes);

    for (int slot = 0; slot < NeedSum; ++slot) {
        // A lesson overrides the draw: the top slot gets the first taught dish, any further slot
        // the second.
        if (HostGame.BoolTeach) FoodId[slot] = HostGame.TeachFoodsId[slot == 0 ? 0 : 1];
        FoodNode[slot] = NeedBgNode->add(make(), 4);
        FoodNode[slot]->hide();
        Sprite* icon = GameFoodMenuMoveCom::HouseMenuFoodSprite(FoodId[slot]);
        if (!icon) icon = make<Sprite>("bai.png");
        FoodNode[slot]->add(icon, slot + 2);
        if (look != OrderLook::Blinking) continue;
        icon->run(blinking(true));
        Sprite* question = CreateSprite("SceneGame/FoodNeed/WenHao.png", FoodNode[slot], slot + 3, {});
        question->setOpacity(0);
        question->run(blinking(false));
    }
}

// The dishes still wanted close ranks.
void PeopleNeedMenu::CollatingFoodPost() {
    int row = 0;
    for (int slot = 0; slot < kLargestOrder; ++slot) {
        // When the top one of three is served, `NeedSum` is 2 and slots 1 and 2 move to heights
        // 154 and 78. With nothing left no slot passes the test, so the row index -1 is never
        // used.
        if (FoodId[slot] != kNoDish) FoodNode[slot]->setPosition({kColumnCentre.x, kRowHeights[NeedSum - 1][row++]});
    }
}

void PeopleNeedMenu::popDishesIn() {
    for (int slot = 0; slot < NeedSum; ++slot) {
        Node* holder = FoodNode[slot];
        holder->setScale(0);
        holder->after(slot * kDishPopInterval, [holder] {
            holder->show();
            ZpAnimation::ActNeedFoodShow(holder, 1);
        });
    }
}

void PeopleNeedMenu::putCoverOn() {
    ClickMenuSprite = CreateSprite("SceneGame/FoodNeed/ClickMenu.png", NeedBgNode, 5, kColumnCentre);
    ZpAnimation::ActNeedFoodShow(ClickMenuSprite, 1);
    coverButton_ = AddGeneralButton("SceneGame/FoodNeed/ClickTouch.png", NeedBgNode, 10, {140, 115});
    coverButton_->setTag(kKeepRunningTag);
    onTap(coverButton_, [this] { BtnClickMenuFunc(); }, {.press = Press::None, .sound = Sound::None, .once = true});

    if (!DataServerData.TeachPending[kHiddenOrderTutorial]) return;
    after(0.5, [this] {
        Node* finger = ReturnStudioNode("GameAction/TeachAction/FingerNode.csb", ClickMenuSprite, 2, {-25, 140});
        finger->setScale(0.8);
        playLoop(finger, "one");
        finger->setOpacity(0);
        finger->run(fadeIn(0.5));
    });
}

void PeopleNeedMenu::BtnClickMenuFunc() {
    // The teaching finger hangs on this sprite and disappears with it.
    ClickMenuSprite->hide();
    popDishesIn();
    // Taps count only while the lesson is pending, and the third one ends it.
    if (DataServerData.TeachPending[kHiddenOrderTutorial] && ++DataGameKitchenData.TeachTapCount4 >= kTapsThatTeach) {
        DataLevelRead::SetGameTeachInfo(kHiddenOrderTutorial);
    }
}

std::vector<int> PeopleNeedMenu::wantedDishes() const {
    std::vector<int> dishes(FoodId.begin(), FoodId.end());
    std::erase(dishes, kNoDish);
    return dishes;
}

Point PeopleNeedMenu::ShortFoodVec2Return(int dish) {
    const int slot = static_cast<int>(std::ranges::find(FoodId, dish) - FoodId.begin());
    // `kNoDish` has to be refused by itself, because the search would find a served slot and
    // `NeedSum` would fall once too often.
    if (dish == kNoDish || slot == kLargestOrder) return {};
    FoodId[slot] = kNoDish;
    --NeedSum;

    FoodNode[slot]->stopActions();  // it may still be popping in
    FoodNode[slot]->run(sequence(scaleTo(0.4, 0), call([this, slot] { CreateTrueLogoAct(slot); })));
    // The shrinking takes 0.4 s, which leaves the tick about 0.85 s before the rows below move up.
    once("close ranks", 1.25, [this] { CollatingFoodPost(); });

    const Point place = playPoint(HostGame, *FoodNode[slot]);
    // The callback holds the host, table and place but not `this`, as the bubble may be gone half
    // a second later.
    if (DataSceneInfo.GoalKind == Goal::Dishes) {
        // The play layer keeps this time, so that the dish counts even if the guest's patience ends meanwhile.
        HostGame.PlayLayer->after(
            0.5, [&host = HostGame, table = TableIndex, place] { MoveGetNeedLog(host, table, place); });
    }
    return place;
}

void PeopleNeedMenu::CreateTrueLogoAct(int slot) {
    constexpr float kTickScale = 0.9f;
    // Hidden rather than removed, since the tick takes its position from the holder.
    FoodNode[slot]->hide();
    Sprite* tick =
        CreateSprite("SceneGame/FoodNeed/People_True.png", NeedBgNode, 0, FoodNode[slot]->position(), kTickScale);
    ZpAnimation::ActNeedFoodTrueShow(tick, kTickScale);
}
