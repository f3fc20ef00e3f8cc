// Restaurant 20, the jade dealers' town. Pork is cut on the board and fried in the noodle pot; glass noodles go on it,
// and scallions or mushrooms if the guest likes, and a last short boil makes the bowl. Dumplings steam twice, started
// by the switch: once to set the skin, once for the filling. Two sauces cook in the sauce pot and fill their counters;
// a plate takes one sauce, then any of three toppings.
#include "restaurants/restaurant_20.h"

#include <algorithm>

#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant20;

namespace {

constexpr float kFinalBoilSeconds = 1;  // of noodles on their pork, whatever the pot's grade
constexpr double kMeatFadeSeconds = 0.5;

// On a pot: the pork, and on it the noodles and their extra, each a layer of the whole pot.
constexpr Point kOnThePot{79, 60};
constexpr Piece kRawPork{"Kitchens/Ves_Foods_1_Raw.png", 5, kOnThePot};
constexpr std::string_view kFriedPork = "Kitchens/Ves_Foods_1_Ripe.png";
constexpr Piece kSizzle{"ZiZiNode.csb", 6, Point{79, 59.5}};
constexpr Piece kNoodlesOn{"Kitchens/Oven_Add_Bc.png", -1, kOnThePot};
constexpr Piece kExtraOn{"Kitchens/Oven_Add_%d.png", 2, kOnThePot};  // by the pile
constexpr Piece kInABowl{"Kitchens/Fen_%d.png"};                     // by the dish

// A dish that has cooked on its holder, in place of what lay there.
constexpr std::string_view kCooked = "Kitchens/Menu_Id_%d_Ripe.png";
constexpr std::string_view kBurnt = "Kitchens/Menu_Id_%d_Bad.png";
constexpr Piece kSauceIn{"Kitchens/Menu_Id_%d_Init.png"};  // by the pile

constexpr Point kInTheSteamer{51, 37};
constexpr Piece kRawDumplings{"Kitchens/Li_Init.png", 2, kInTheSteamer};
constexpr Piece kDumplingsInABowl{"Kitchens/Add_Li.png"};

// The two sauces, by their piles, and what each puts on a plate.
const Ingredient kChilliOil{
    .id = Chillies, .piece = {"Kitchens/Cai_0.png", 5, Point{58, 42}, 0.9F}, .unless = {Chillies, Sesame}};
const Ingredient kSesamePaste{
    .id = Sesame, .piece = {"Kitchens/Cai_1.png", 5, Point{58, 42}, 0.9F}, .unless = {Chillies, Sesame}};
// Each topping once, over a sauce.
const Ingredient kToppings[] = {
    {.id = Peanuts, .piece = {"Kitchens/Cai_2.png", 4}, .afterAny = true},
    {.id = Cucumber, .piece = {"Kitchens/Cai_3.png", 6}, .afterAny = true},
    {.id = Tofu, .piece = {"Kitchens/Cai_4.png", 3}, .afterAny = true},
};

// Each topping alone, each pair, then all three, on chilli oil and then on sesame paste. A sauce alone is no dish.
std::vector<Composition> plates() {
    const std::vector<std::vector<int>> toppings = {{Peanuts},
                                                    {Cucumber},
                                                    {Tofu},
                                                    {Peanuts, Cucumber},
                                                    {Peanuts, Tofu},
                                                    {Cucumber, Tofu},
                                                    {Peanuts, Cucumber, Tofu}};
    std::vector<Composition> all;
    for (const int sauce : {Chillies, Sesame}) {
        for (const std::vector<int>& on : toppings) {
            Composition plate{.dish = FirstChilliPlate + static_cast<int>(all.size()), .of = {sauce}};
            plate.of.insert(plate.of.end(), on.begin(), on.end());
            all.push_back(plate);
        }
    }
    return all;
}

// The cut pork on the board: one piece, a few, or a heap.
int meatPileFor(int portions) {
    if (portions <= 1) return 1;
    return portions <= 3 ? 2 : 3;
}

Station bowls(Appliance row, Food food) {
    return {.row = row, .needs = food, .serves = Serves::AnyDish, .trash = Trash::Dish, .badge = Badge::Upgrades};
}

Station counter(Appliance row, Food food, std::string_view count) {
    return {.row = row, .needs = food, .shape = Shape::Single, .stock = Stock{.picture = {count}}};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Pot,
             .needs = Pork,
             .animation = {"GuoGai.csb", 3, Point{80, 58}},
             .cooks = Cooking{},
             .badge = Badge::Upgrades},
            {.row = Board,
             .needs = Pork,
             .shape = Shape::Single,
             .secondPicture = {"Kitchens/Pile_Rou.png", 2, Point{63, 60}},
             .knife = 0.7,
             .stock = Stock{.picture = {"Kitchens/P_R_%d.png", 2, Point{63, 60}},
                            .shownAs = meatPileFor,
                            .putIn = PutIn::Layer}},  // the cut pork lands on the board, which stays still
            bowls(NoodleBowls, Pork),
            {.row = Steamer,
             .needs = Dumplings,
             .greys = false,
             .animation = {"MailiNode.csb", 3, kInTheSteamer},
             .badge = Badge::Upgrades},
            bowls(DumplingBowls, Dumplings),
            {.row = Switch, .needs = Dumplings, .shape = Shape::Single},
            {.row = SaucePot,
             .needs = Chillies,
             .shape = Shape::Single,
             .animation = {"Jiang.csb", 3, Point{70, 50}},
             .cooks = Cooking{}},
            counter(ChilliCounter, Chillies, "Kitchens/L_Num_%d.png"),
            counter(SesameCounter, Sesame, "Kitchens/D_Num_%d.png"),
        },
    .others = {{.row = Plates,
                .needs = Chillies,
                .picture = "Kitchens/Cai_Pz.png",
                .places = {{{{458, 343}}, {457, 346}, {1.18, 1.0}}, {{{577, 343}}, {576, 346}, {1.18, 1.0}}},
                .dishes = plates(),
                .serves = Serves::AnyDish,
                .trash = Trash::Anything}},
    .scorchRescueCooksAgain = false,
};

const Cues kCutting{.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture, .teaches = true};
// The dumplings' two steamings take the switch's time. Only the first moves a lesson on.
const Cues kSettingTheSkin{
    .start = Play::once("animation0"), .end = Play::once("animation1"), .teaches = true, .timedBy = Switch};
const Cues kCookingTheFilling{.start = Play::once("animation2"), .end = Play::once("animation3"), .timedBy = Switch};

class Mark_20_layer : public KitchenFrame {
public:
    Mark_20_layer() : KitchenFrame(kPlan) {}

protected:
    void TableFoodsClickFunc(int pile) override {
        if (pile == Noodles) addNoodles();
        if (pile == Scallions || pile == Mushrooms) addExtra(pile);
        if (pile == Dumplings) fillTheSteamer();
        if (pile == Chillies || pile == Sesame) startSauce(pile);
        if (pile >= Peanuts) addIngredient(kPlates, kToppings[pile - Peanuts]);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Pot) tapPot(slot);
        if (station == Board) useBoard();
        if (station == Steamer) tapSteamer(slot);
        if (station == Switch) throwSwitch();
        if (station == SaucePot) pourSauce(slot);
        if (station == ChilliCounter || station == SesameCounter) {
            const Ingredient& sauce = station == ChilliCounter ? kChilliOil : kSesamePaste;
            drawFromStock(station, [this, &sauce] { return addIngredient(kPlates, sauce); });
        }
    }

private:
    // What lies on the holder cooks into the dish, whose pictures then take its place; the holder's animation stays.
    void cookInto(Slot& slot, int dish, float seconds) {
        const auto show = [&slot, dish](SlotState state) {
            slot.SlotFoodSprite.remove();
            slot.SlotFoodSprite = put(slot.SlotNode, {state == SlotState::Ripe ? kCooked : kBurnt, 5}, dish);
        };
        runChain(slot, dish,
                 {.seconds = secondsFor(seconds),
                  .show = show,
                  .smokeAt = slot.SlotTouchNode->position() + kOverThePan,
                  .mishapAt = slot.home.at});
    }

    // Pork: cut on an empty board, or else a portion into the first empty pot, where it fries by itself.
    void useBoard() {
        GoodsInfoStruct& board = item(Board);
        if (board.StockSum == 0) {
            runBatch(board, kCutting, [this, &board] {
                fillStock(board);
                showUncutPork(board);
            });
            return;
        }
        Slot* pot = item(Pot).firstVacant();
        if (!pot) return;
        ZpAudio::playEffect(Sound::Sizzle);
        pot->SlotFoodSprite = put(pot->SlotNode, kRawPork);
        play(pot->SlotActNodeB = put(pot->SlotNode, kSizzle), Play::loop());
        KitsAutoCookingMore(*pot, [this, pot] { porkFried(*pot); });
        RepairReduceGoods(board);
        showUncutPork(board);
    }

    // The uncut pork lies on the board only while no portion is left, and comes back slowly.
    static void showUncutPork(GoodsInfoStruct& board) {
        Node* pork = board.MainSpriteB;
        if (!pork) return;
        const bool shown = board.StockSum == 0;
        if (shown && !pork->visible()) ZpAnimation::ActFadeInTime(pork, kMeatFadeSeconds);
        pork->setVisible(shown);
    }

    void porkFried(Slot& pot) {
        ZpAudio::playEffect(Sound::Ready);
        pot.SlotState = SlotState::Ripe;
        repaint(pot.SlotFoodSprite, kFriedPork);
        GameTeachSceneNextStep();
    }

    // Noodles go on fried pork, which then waits, sizzling no more, for an extra or for its last boil.
    void addNoodles() {
        Slot* pot = item(Pot).first([](const Slot& s) { return s.is(SlotState::Ripe) && s.SlotFoodId == kNone; });
        if (!pot) return;
        ZpAudio::playEffect(Sound::TakeFood);
        pot->SlotState = SlotState::Waiting;
        pot->SlotFoodId = PlainNoodles;
        CreateProgressTimerCustom(pot->ProBarNode, ClockFace::Ready, pot->clockScale, 0);
        put(pot->SlotFoodSprite, kNoodlesOn);
        ZpAnimation::PutInVesselAct(pot->SlotFoodSprite, kOnThePot, 1);
        play(pot->SlotActNodeB, Play::hide());
    }

    void addExtra(int pile) {
        Slot* pot =
            item(Pot).first([](const Slot& s) { return s.is(SlotState::Waiting) && s.SlotFoodId == PlainNoodles; });
        if (!pot) return;
        ZpAudio::playEffect(Sound::TakeFood);
        pot->SlotFoodId = pile == Scallions ? WithScallions : WithMushrooms;
        put(pot->SlotFoodSprite, kExtraOn, pile);
        ZpAnimation::PutInVesselAct(pot->SlotFoodSprite, kOnThePot, 1);
    }

    void tapPot(Slot& pot) {
        if (pot.is(SlotState::Ripe) && pot.SlotFoodId != kNone)
            KitOvenAddVes(pot, NoodleBowls, kInABowl, pot.SlotFoodId);
        if (!pot.is(SlotState::Waiting)) return;
        ZpAudio::playEffect(Sound::Boil);
        DeleteProBarTimerFunc(pot.ProBarNode);
        cookInto(pot, pot.SlotFoodId, kFinalBoilSeconds);
    }

    // Raw dumplings go into every place of the steamer that has none.
    void fillTheSteamer() {
        ZpAudio::playEffect(Sound::TakeFood);
        for (Slot& place : item(Steamer).slots) {
            if (place.SlotFull) continue;
            place.SlotFull = true;
            place.SlotFoodSprite = put(place.SlotNode, kRawDumplings);
            ZpAnimation::PutInVesselAct(place.SlotFoodSprite, kInTheSteamer, 1);
        }
    }

    // A filled place steams once to set the skin, and waits; steamed again, its dumplings are done.
    void steam(Slot& place) {
        if (!place.SlotFull) return;
        if (place.is(SlotState::Empty)) {
            runInSlot(place, kSettingTheSkin, [&place] {
                place.SlotState = SlotState::Waiting;
                repaint(place.SlotFoodSprite, "Kitchens/Li_Ing.png");
                CreateProgressTimerCustom(place.ProBarNode, ClockFace::Ready, place.clockScale, 0);
            });
        } else if (place.is(SlotState::Waiting)) {
            place.SlotFoodId = SteamedDumplings;
            runInSlot(place, kCookingTheFilling, [&place] {
                place.SlotState = SlotState::Ripe;
                repaint(place.SlotFoodSprite, "Kitchens/Li_Com.png");
            });
        }
    }

    void throwSwitch() {
        ZpAudio::playEffect(Sound::TakeFood);
        for (Slot& place : item(Steamer).slots) steam(place);
    }

    void tapSteamer(Slot& place) {
        if (place.is(SlotState::Waiting)) {
            ZpAudio::playEffect(Sound::TakeFood);
            steam(place);
        }
        if (place.is(SlotState::Ripe)) bowlDumplings(place);
    }

    // Every done place gives a bowl, as long as there are empty bowls: the tapped place first, then from the first.
    void bowlDumplings(Slot& tapped) {
        ZpAudio::playEffect(Sound::TakeFood);
        std::vector<Slot>& places = item(Steamer).slots;
        const auto done = std::ranges::count_if(places, [](const Slot& s) { return s.is(SlotState::Ripe); });
        int moved = 0;
        for (Slot& bowl : item(DumplingBowls).slots) {
            if (moved == done) break;
            if (bowl.SlotFoodId != kNone) continue;
            bowl.SlotFoodId = SteamedDumplings;
            lay(bowl, kDumplingsInABowl);
            ++moved;
        }
        if (moved == 0) return shake(slot(DumplingBowls));
        TrashDeleteGoods(tapped);
        for (Slot& place : places) {
            if (moved == 1) break;
            if (!place.is(SlotState::Ripe)) continue;
            TrashDeleteGoods(place);
            --moved;
        }
    }

    void startSauce(int pile) {
        Slot* pot = find(slot(SaucePot));
        if (!pot || !pot->is(SlotState::Empty)) return;
        ZpAudio::playEffect(Sound::Sizzle);
        pot->SlotFoodSprite = put(pot->SlotNode, kSauceIn, pile);
        cookInto(*pot, pile, static_cast<float>(pot->item->cookTime));
        ZpAnimation::PutInVesselAct(pot->SlotNode, pot->home.at, pot->home.scale);
    }

    // The sauce fills its own counter, in place of what was left there.
    void pourSauce(Slot& pot) {
        if (!pot.is(SlotState::Ripe)) return;
        ZpAudio::playEffect(Sound::TakeFood);
        fillStock(item(pot.SlotFoodId == Sesame ? SesameCounter : ChilliCounter));
        TrashDeleteGoods(pot);
    }
};

// The usual order of a touch: the taps, then serving, then the trash.
class Level_20_main : public Mark_20_layer {};

const KitchenEntry<Level_20_main> kEntry(20);

}  // namespace
