// Restaurant 0, the flatbread inn. Bread goes from the oven to a tray, and from there to the board, where it takes up
// to two toppings. Rice wine brews by itself, and beef is cut for all its plates at once.
#include "restaurants/restaurant_00.h"
#include "data/records.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant00;

namespace {

constexpr int kOvenPlaces = 4;
constexpr int kBurningLessonLevel = 1;
constexpr int kBoardLessonLevel = 2;
constexpr double kPourSeconds = 1.9166666;  // a jar's animation, which ends as the wine is ready

constexpr std::string_view kOtherPicture = "Others/Other_Node_%d.png";
constexpr std::string_view kOnTheBoard = "Others/Com_ID_%d.png";
constexpr Scale kOtherTouch{1.8, 1.2};
constexpr Pose kBreadPlace{.at = {52, 74}, .z = 2};
constexpr Pose kToppingPlaces[] = {{.at = {119, 65}, .z = 3}, {.at = {69, 35}, .z = 4}};

Station tray(OtherItem row, std::string_view bread, Point at, Point touchAt, std::array<int, 3> breadX) {
    Stock breads;
    for (int z = 2; const double x : breadX) breads.portions.push_back({bread, z++, Point{x, 64}});
    return {.row = row, .picture = kOtherPicture, .places = {{{at}, touchAt, kOtherTouch}}, .stock = breads};
}

// On the board, an even dish number is a Dough bread and the next odd one is the YamDough bread
// with the same toppings: 8 and 9 both take Greens and Chilli. These numbers end at 13, since
// JugOfWine is 14. A dish with three toppings would also need a third entry in kToppingPlaces.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = Oven, .cooks = Cooking{}, .badge = Badge::Never},  // under a locked lid
            {.row = Jars,
             .picture = "NverNode.csb",
             .serves = Serves::AnyDish,
             .gives = Gives::Nothing,
             .flightOffset = {50, -1},
             .clears = EnumDeleteType::Nothing,
             .locks = {{kLock, 2, Point{0, 0}}, {kLock, 2, Point{348, 203}, 0.95}, {kLock, 2, Point{388, 324}, 0.9}}},
            {.row = BeefBlock,
             .needs = Beef,
             .shape = Shape::Single,
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::Vessel},
        },
    .others =
        {
            tray(DoughTray, "Others/Other_Foods_0.png", {691, 76}, {692, 79}, {45, 80, 117}),
            tray(YamTray, "Others/Other_Foods_1.png", {886, 76}, {885, 79}, {37, 74, 117}),
            {.row = Board,
             .picture = kOtherPicture,
             .places = {{{{784, 349}}, {785, 349}, kOtherTouch}},
             .dishes = {{0, {Dough}},
                        {1, {YamDough}},
                        {2, {Dough, Greens}},
                        {3, {YamDough, Greens}},
                        {4, {Dough, Chilli}},
                        {5, {YamDough, Chilli}},
                        {6, {Dough, Egg}},
                        {7, {YamDough, Egg}},
                        {8, {Dough, Greens, Chilli}},
                        {9, {YamDough, Greens, Chilli}},
                        {10, {Dough, Greens, Egg}},
                        {11, {YamDough, Greens, Egg}},
                        {12, {Dough, Chilli, Egg}},
                        {13, {YamDough, Chilli, Egg}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Anything},
        },
};

class Mark_0_layer : public KitchenFrame {
public:
    Mark_0_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        coverLockedOvens();
        // The home is lowered by 55 before the node is set from it, so the two agree. The first
        // brew starts here, as no tap starts one.
        for (Slot& jar : item(Jars).slots) {
            jar.home.at.y -= 55;
            jar.SlotNode->setPosition(jar.home.at);
            AutoNverHongFunc(jar);
        }
        if (Slot* block = find(slot(BeefBlock)))
            block->item->MainSprite = put(block->SlotNode, {"Dao.png", 2, Point{99, 52}, 0.9});
        for (Node* bread : item(other(Dough)).portions) bread->setRotation(15);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Dough || pile == YamDough) cookInFirstFreeSlot(Oven, pile, Sound::Sizzle);
        // This relies on the enum order: Greens, Chilli and Egg come last, so Wine and Beef fall
        // through and do nothing here.
        if (pile >= Greens) addToppingToBoard(pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Oven) moveToTray(slot);
        if (station == BeefBlock) cutBeef(*slot.item);
    }

    // The tray's number is passed on as the food, which works because trays and doughs are
    // numbered alike. The board is checked before the stock is reduced, so a tap on a tray while
    // bread lies on the board costs nothing.
    void TableOtherClickFunc(int dough, Slot& slot) override {
        if (slot.item->StockSum == 0) return;
        if (breadOnBoard()) return shake(kBoard);
        RepairReduceGoods(*slot.item);
        ZpAudio::playEffect(Sound::TakeFood);
        putOnBoard(dough, kBreadPlace);
    }

    void TrashDeleteGoods(Slot& slot) override {
        KitchenFrame::TrashDeleteGoods(slot);
        // A jar starts its next brew as soon as it is emptied here; taps do not start it, since
        // TableKitsClickFunc has no case for Jars.
        if (slot.item != &item(Jars)) return;
        play(slot.SlotNode, Play::once("animation1"));
        AutoNverHongFunc(slot);
    }

    // What the player puts there lands with a pop; what a lesson lays out is simply there.
    void putOnBoard(int food, Pose place, bool pop = true) {
        Slot& board = *find(kBoard);
        board.SlotAddId.push_back(food);
        Node* picture = put(board.SlotNode, kOnTheBoard, place, food);
        if (pop) ZpAnimation::PutInVesselAct(picture, place.at);
        CountVesMenuSum(board);
    }

private:
    void coverLockedOvens() {
        const auto& layout = GameSaveData;
        // The slots cover only the ovens in use; the remaining places get a picture with a lid and
        // no slot. With 2 ovens in use, places 2 and 3 are covered, and with 4 the loop does
        // nothing.
        for (int i = static_cast<int>(item(Oven).slots.size()); i < kOvenPlaces; ++i) {
            const Pose place{layout.SlotPos[Oven][i], layout.SlotScale[Oven][i], layout.SlotZ[Oven][i]};
            Node* oven = put(SceneTableNode, kPlan.stations[Oven].picture, place, Oven);
            put(oven, {"Kitchens/Kitchens_ID_0_Top.png", 2, Point{80, 72}});
        }
    }

    // The oven is emptied only once the tray has taken the bread; a tray that takes no more shakes
    // and the bread stays. Clearing goes through the virtual TrashDeleteGoods, so in the burning
    // lesson Level_0_main also hears a bread that is taken out, not just one thrown away.
    void moveToTray(Slot& oven) {
        if (!oven.is(SlotState::Ripe) || oven.SlotFoodId == kNone) return;
        const Spot tray = other(oven.SlotFoodId);
        if (!addToStock(item(tray))) return shake(tray);
        ZpAudio::playEffect(Sound::TakeFood);
        TrashDeleteGoods(oven);
    }

    bool breadOnBoard() { return find(kBoard)->has(Dough) || find(kBoard)->has(YamDough); }

    void addToppingToBoard(int topping) {
        const Slot& board = *find(kBoard);
        // Bread is not counted, so toppings may come before it or after it. With Dough and Greens
        // on the board the count is 2 - 1 = 1, and the next topping goes to the second entry of
        // kToppingPlaces. A third topping or a repeated one shakes the board.
        const auto toppings = std::ssize(board.SlotAddId) - (breadOnBoard() ? 1 : 0);
        if (toppings == std::ssize(kToppingPlaces) || board.has(topping)) return shake(kBoard);
        ZpAudio::playEffect(Sound::TakeFood);
        putOnBoard(topping, kToppingPlaces[toppings]);
    }

    void AutoNverHongFunc(Slot& jar) {
        KitsClickCookingAuto(jar, JugOfWine, false);
        // The pouring animation is started so that it ends with the brewing: if cooking and
        // settling take 10 seconds together, it starts after about 8.08. The callback holds a
        // reference to the jar, so the slot must stay where it is until then.
        after(cookSeconds(*jar.item) + kSettleSeconds - kPourSeconds, [this, &jar] {
            PlaySoundFunc(Sound::Pour, 2);
            play(jar.SlotNode, Play::once("animation0"));
        });
    }

    void cutBeef(GoodsInfoStruct& block) {
        // Without this check a tap during the cutting would add a second knife board and overwrite
        // the handle to the first.
        if (!block.idle()) return;
        block.MainSprite->hide();
        block.MainActNode = put(SceneTableNode, {kKnifeBoard, 5, Point{488, 85}});
        const auto putKnifeBack = [&block] {
            block.MainSprite->show();
            block.MainActNode.remove();
        };
        KitsClickCookingMain(block, PlateOfBeef,
                             {.sound = Sound::Chop, .chops = KnifeBoardType::Holder, .done = putKnifeBack});
    }
};

// The first lessons of the game watch every touch, and two of them begin with something to throw away.
class Level_0_main : public Mark_0_layer {
    KitchenRules rules() const override {
        KitchenRules rules{.touchOrder = {{Reach::Piles},
                                          {Reach::Appliances},
                                          {Reach::Others},
                                          {Reach::ServeOthers},
                                          {Reach::ServeAppliances},
                                          {Reach::Trash}}};
        for (TouchStep& step : rules.touchOrder) step.inLesson = InLesson::Asked;
        return rules;
    }

    // A tap on an oven without a finished bread must not pass for taking the bread out.
    bool countsInLesson(const Slot& tapped) const override {
        return tapped.item->plan != &kPlan.stations[Oven] || tapped.is(SlotState::Ripe);
    }

    void lessonStarted() override { TeachTrash(); }

    void TrashDeleteGoods(Slot& slot) override {
        // The slot is cleared before the lesson moves on, so the next step starts with an empty
        // oven or board.
        Mark_0_layer::TrashDeleteGoods(slot);
        const int level = DataSceneInfo.StoryLevel;
        if ((level == kBurningLessonLevel && slot.item == &item(Oven)) ||
            (level == kBoardLessonLevel && slot.spot == kBoard))
            GameTeachSceneNextStep();
    }

    void TeachTrash() {
        constexpr float kSecondsToBurn = 3;
        if (DataSceneInfo.StoryLevel == kBoardLessonLevel) putOnBoard(Dough, kBreadPlace, false);
        Slot* oven = find(slot(Oven));
        // The board lesson is fully laid out by now; only the burning lesson goes on, with a bread
        // that is ripe from the start and a clock of 3 seconds.
        if (DataSceneInfo.StoryLevel != kBurningLessonLevel || !oven) return;
        oven->SlotFoodSprite = put(oven->SlotNode, {"Kitchens/Ves_Foods_0_Ripe.png", 2, oven->vesselHome.at});
        oven->SlotState = SlotState::Ripe;
        CreateProgressTimer(*oven, ClockFace::Alarm, kSecondsToBurn);
        later(*oven, kSecondsToBurn, [this, oven] { TeachOvenBadEnd(*oven); });
    }

    // Ends the clock, burns the bread and moves the lesson on; TrashDeleteGoods moves it on again
    // when the oven is cleared. From here on countsInLesson turns down taps on this oven, since it
    // is no longer Ripe.
    void TeachOvenBadEnd(Slot& oven) {
        DeleteProBarTimerFunc(oven);
        oven.SlotState = SlotState::Burnt;
        repaint(oven.SlotFoodSprite, "Kitchens/Ves_Foods_0_Bad.png");
        CreateSmokeNode(oven, false, oven.home.at + kOverThePan);
        GameTeachSceneNextStep();
    }
};

const KitchenEntry<Level_0_main> kEntry(0);

}  // namespace
