// Restaurant 28, the plum garden at Plum. Three different kinds out of seven go onto the combination plate, and only
// ten of the threes make a dish: pork and duck come from the ovens by way of their stacks, pickles and tofu from bowls
// that are refilled, greens, egg and mushrooms straight from their piles. A finished plate is served, or waits on a
// serving plate. Plum syrup sets in its pot and is poured cup by cup, each cup setting by itself. The steamer steams a
// roll onto every plate that has been set out for it; sauce goes on, then chili and chives for the guests who want
// them.
#include "restaurants/restaurant_28.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant28;

namespace {

constexpr int kMostStacked = 6;
constexpr std::string_view kKindPicture = "Kitchens/Menu_Foods_%d.png";
constexpr Point kPlaceOnPlate[kOnAPlate] = {{49, 80}, {103, 68}, {73, 43}};
constexpr float kKindScale[] = {0.8F, 0.8F, 0.94F, 0.96F, 0.88F, 0.88F, 0.88F};  // by kind
constexpr Point kNewKindAt{50, 50};

constexpr Piece kMixture{"Foods/Pile_Xh.png", 2, Point{52, 38}};
constexpr Piece kSetting{"Kitchens/Mg_Cooking.png", 2};
constexpr Piece kSet{"Kitchens/Mg_CookingEnd.png", 3};
constexpr Piece kLid{"MuGuaGai.csb", 1, Point{44, 51}};
constexpr Piece kPlainRoll{"Kitchens/Fc_Main.png", 2};
constexpr Piece kSauce{"Kitchens/Fc_JYo.png", 3};
constexpr Piece kChili{"Kitchens/Fc_LaJiao.png", 4};
constexpr Piece kChives{"Kitchens/Fc_ShuCai.png", 5};

// One ripe piece on another, from the bottom up.
std::vector<Piece> stackOf(std::string_view picture) {
    std::vector<Piece> pieces;
    for (int n = 0; n < kMostStacked; ++n) pieces.push_back({picture, n + 2, Point{50, 50 + 21.0 * n}});
    return pieces;
}

std::vector<Composition> plates() {
    std::vector<Composition> all;
    for (const Three& three : kThrees) all.push_back({three.dish, {three.kinds.begin(), three.kinds.end()}});
    return all;
}

std::vector<Topping> rollToppings() {
    std::vector<Topping> all = eitherOrBoth(SaucedRoll, Chili, kChili, Chives, kChives);
    all.push_back({Sauce, PlainRoll, SaucedRoll, kSauce});
    return all;
}

// Its padlock stands a little apart from where the stack will be.
Station stack(Appliance row, Food food, std::string_view picture, const Piece& padlock) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .stock = Stock{.portions = stackOf(picture)},
            .locks = {padlock}};
}

Station bowl(Appliance row, Food food, std::string_view portion, std::initializer_list<Point> places,
             RefillBubble bubble) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .stock = Stock{.portions = portionsAt(portion, places), .bubble = bubble}};
}

std::vector<Piece> under(std::string_view picture, std::initializer_list<Pose> places) {
    std::vector<Piece> pieces;
    for (const Pose& place : places) pieces.push_back({picture, 1, place.at, place.scale});
    return pieces;
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Ovens,
             .needs = Pork,
             .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .at = kNewKindAt},
             .badge = Badge::UpgradesAtTouch,
             .bases = under("Kitchens/Oven_Node.png", {{{641, 86}}, {{760, 86}}, {{877, 86}}})},
            stack(PorkStack, Pork, "Kitchens/Ves_Foods_0_Ripe.png", {kRedLightLock, 4, Point{992, 224}, 0.95}),
            stack(DuckStack, Duck, "Kitchens/Ves_Foods_1_Ripe.png", {kRedLightLock, 3, Point{986, 343}, 0.95}),
            {.row = ServingPlates,
             .needs = Greens,
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .badge = Badge::UpgradesAtTouch},
            bowl(PicklesBowl, Pickles, "Kitchens/Pickles_Portion.png", {{28, -9}, {113, 12}, {81, -22}},
                 {.at = {556, 305}, .icon = 19, .scale = 0.9}),
            bowl(TofuBowl, Tofu, "Kitchens/Tofu_Portion.png", {{49, 52}, {126, 48}, {86, 31}},
                 {.at = {878, 305}, .icon = 20, .scale = 0.9}),
            {.row = JellyPot,
             .needs = Plums,
             .shape = Shape::Single,
             .mainAnimation = {"XueHa.csb", 3, Point{50, 46}},
             .stock = Stock{.picture = {"Kitchens/Xh_Max_%d.png"}, .fullPicture = 3}},
            {.row = Cups,
             .needs = Plums,
             .animation = {"MuGua.csb", 3, Point{48, 38}},
             .serves = Serves::AnyDish,
             .badge = Badge::UpgradesAtTouch,
             .bases = under("Kitchens/MuGua_Node.png", {{{271, 175}, 1.1}, {{288, 270}, 1.07}, {{300, 364}, 1.04}})},
            {.row = RollPlates,
             .needs = Batter,
             .hidden = true,
             .toppings = rollToppings(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::HolderContentsThenHide,
             .badge = Badge::UpgradesAtTouch,
             .locks = {{kRedLightLock, 4, Point{1139, 174}},
                       {kRedLightLock, 3, Point{1127, 269}, 0.98},
                       {kRedLightLock, 2, Point{1116, 364}, 0.96}}},
            {.row = Steamer,
             .needs = Batter,
             .shape = Shape::Single,
             .mainAnimation = {"ChangFen.csb", 3, Point{39, 26}}},
        },
    .others = {{.row = Plate,
                .needs = Greens,
                .picture = "Kitchens/TableNode.png",
                .places = {{{{712, 232}, 1, 4}, {712, 230}, {1.3, 1.1}}},
                .dishes = plates(),
                .serves = Serves::AnyDish,
                .trash = Trash::Anything}},
    .scorchRescueCooksAgain = false,
};

const Cues kJellySetting{.start = Play::loop(), .end = Play::hide()};
const Cues kCupSetting{.smoke = Point{0, 10}, .start = Play::loopFrames(30, 80), .end = Play::once("CookingComplete")};
const Cues kSteaming{.start = Play::loopFrames(50, 100), .end = Play::once("CookingComplete"), .teaches = true};

constexpr Fill kRollsOnPlates{.dish = PlainRoll, .piece = kPlainRoll, .onto = EmptyPlate};
// Heard as every pile is, whether a roll takes them or not.
const WantedTopping kChiliByDemand{.rule = {.demand = Demand::FurthestFirst, .otherwise = {ChiliRoll, FullRoll}},
                                   .sound = Sound::None};
const WantedTopping kChivesByDemand{.rule = {.demand = Demand::FurthestFirst, .otherwise = {ChivesRoll, FullRoll}},
                                    .sound = Sound::None};

// The kitchen and the level are one class here, numbered one above the restaurant.
class Level_29_main : public KitchenFrame {
public:
    Level_29_main() : KitchenFrame(kPlan) {}

    // A roll plate that is only set out, or only steamed, is not thrown away.
    bool trashable(const Slot& slot) const override {
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == RollPlates)
            return slot.SlotFoodId != kNone && slot.SlotFoodId != EmptyPlate;
        return KitchenFrame::trashable(slot);
    }

protected:
    // What is ready is served before the combination plate is moved on.
    KitchenRules rules() const override { return KitchenRules::servingFirst(); }

    void CreateTableGoodsInit() override {
        if (Slot* batter = find(pile(Batter))) put(batter->SlotNode, {"Foods/Table_ID_9_Add.png", 2, Point{61, 44}});
        if (Node* stirring = item(JellyPot).MainActNode) stirring->hide();
    }

    void furnish(Slot& slot) override {
        if (slot.spot.kind != EnumKindType::Appliance || slot.spot.index != Cups) return;
        play(put(slot.SlotNode, kLid), Play::once("Complete", 0.7F));
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Pork || pile == Duck) {
            cookInFirstFreeSlot(Ovens, pile, Sound::Boil);
            return;
        }
        ZpAudio::playEffect(Sound::TakeFood);
        if (pile >= Greens && pile <= Mushrooms) addToPlate(pile);
        if (pile == Syrup) setJelly();
        if (pile == Batter) runBatchInto(item(Steamer), RollPlates, kRollsOnPlates, kSteaming);
        if (pile == Sauce) addTopping(RollPlates, Sauce, Sound::None);
        if (pile == Chili) addWantedTopping(RollPlates, Chili, kChiliByDemand);
        if (pile == Chives) addWantedTopping(RollPlates, Chives, kChivesByDemand);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Ovens) return stackUp(slot);
        if (station == Steamer) return setOutPlate();
        if (station == ServingPlates || station == Cups || station == RollPlates) return;
        if (station == JellyPot) {  // heard as it pours
            drawFromStock(JellyPot, [this] { return pourCup(); });
            return;
        }
        ZpAudio::playEffect(Sound::TakeFood);
        for (const auto [kind, source] : kSources)
            if (station == source) drawFromStock(station, [this, kind] { return addToPlate(kind); });
    }

    // A full plate goes to the first serving plate that is free, dish or no dish.
    void TableOtherClickFunc(int, Slot& plate) override {
        if (std::ssize(plate.SlotAddId) < kOnAPlate) return;
        Slot* place = item(ServingPlates).first([](const Slot& each) { return !each.SlotFull; });
        if (!place) return;
        ZpAudio::playEffect(Sound::TakeFood);
        place->SlotFull = true;
        place->SlotFoodId = plate.SlotFoodId;
        place->SlotAddId = plate.SlotAddId;
        drawKinds(*place, true);
        TrashDeleteGoods(plate);
    }

    // A tap that would do nothing does not pass for the step that the lesson shows.
    bool countsInLesson(const Slot& tapped) const override {
        const auto holds = [this](int dish) {
            return std::ranges::count(applianceAt(RollPlates).slots, dish, &Slot::SlotFoodId) > 0;
        };
        if (tapped.spot == pile(Batter)) return applianceAt(Steamer).idle();
        if (tapped.spot == slot(Steamer)) return holds(kNone);
        if (tapped.spot == pile(Sauce)) return holds(PlainRoll);
        return true;
    }

private:
    // A new kind, if the plate has room for it and lacks it. On the third the plate is looked up, and a three that
    // makes a dish is laid out again with its lowest kind first.
    Slot* addToPlate(int kind) {
        Slot* plate = find(kPlate);
        if (!plate || std::ssize(plate->SlotAddId) >= kOnAPlate || plate->has(kind)) return nullptr;
        plate->SlotAddId.push_back(kind);
        CountVesMenuSum(*plate);
        const bool sorted = plate->SlotFoodId != kNone;
        if (sorted) std::ranges::sort(plate->SlotAddId);
        drawKinds(*plate, sorted);
        return plate;
    }

    // Each kind in the place for its number; a finished three stands one above another.
    void drawKinds(Slot& slot, bool finished) {
        Node* dish = slot.dishNode();
        dish->removeChildren();
        for (int n = 0; n < std::ssize(slot.SlotAddId); ++n) {
            const int kind = slot.SlotAddId[n];
            put(dish, kKindPicture, {kPlaceOnPlate[n], kKindScale[kind], finished ? 2 + n : 2}, kind);
        }
        bounce(slot);
    }

    void stackUp(Slot& oven) {
        if (!oven.is(SlotState::Ripe)) return;
        ZpAudio::playEffect(Sound::TakeFood);
        if (addToStock(item(oven.SlotFoodId == Pork ? PorkStack : DuckStack))) TrashDeleteGoods(oven);
    }

    // Only an empty pot that is built starts to set, and only once the last cup has been poured.
    void setJelly() {
        GoodsInfoStruct& pot = item(JellyPot);
        if (!pot.idle() || pot.StockSum > 0) return;
        mixture_ = put(pot.slots[0].SlotNode, kMixture);
        ZpAnimation::ActFadeInTime(mixture_, 0.5);
        runBatch(pot, kJellySetting, [this, &pot] {
            mixture_.remove();
            fillStock(pot);
        });
    }

    Slot* pourCup() {
        Slot* cup = item(Cups).firstVacant();
        if (!cup) return nullptr;
        ZpAudio::playEffect(Sound::Boil);
        lay(*cup, kSetting);
        runInSlot(*cup, kCupSetting, [this, cup] {
            cup->SlotState = SlotState::Ripe;
            cup->SlotFoodId = Jelly;
            lay(*cup, kSet);
        });
        return cup;
    }

    // Heard whether or not a place is free.
    void setOutPlate() {
        if (Slot* plate = setOutBowl(RollPlates))
            plate->SlotFoodId = EmptyPlate;
        else
            ZpAudio::playEffect(Sound::TakeFood);
    }

    Handle<> mixture_;
};

const KitchenEntry<Level_29_main> kEntry(28);

}  // namespace
