// Restaurant 29, the Pearl by the examination hall. Peas or beef cook in the topping pots and go onto a bowl of plain
// noodles from the noodle pile; chilli goes only on a bowl that a guest still waits for. A soup base cooks, takes the
// bitter melon and cooks on by itself, and is ladled into soup bowls. Hot oil is poured over fish once both are done,
// and the fish, cooked a moment more, is laid out on the stand and plated one portion at a time.
#include "restaurants/restaurant_29.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant29;

namespace {

constexpr float kMixSeconds = 3;  // of the fish in its oil, shortened by the cooking speed
constexpr int kFullLooksLike = 3;

constexpr Piece kPlainNoodles{"Kitchens/Mian.png"};
constexpr Piece kMelon{"Kitchens/Tang_KuGua.png", 3, Point{54.5, 50.5}};
constexpr Piece kSoupLeft{"Kitchens/Tang_End_%d.png", 2, Point{54, 48}};
constexpr Piece kSoupBowl{"Kitchens/Kitchens_ID_4_Add.png"};
constexpr Piece kFishAndOil{"Kitchens/Ves_Foods_9_Raw.png", 2, Point{61.5, 55.5}};
constexpr Piece kFishCooked{"Kitchens/Ves_Foods_9_Ripe.png"};
constexpr Piece kPortion{"Kitchens/Other_Foods.png", 2, Point{61.5, 49}};

// What each pot holds while it is empty.
constexpr Piece kSoupWater{"Kitchens/Water.png", 1, Point{54.5, 50.5}};
constexpr Piece kOil{"Kitchens/y1.png", 1, Point{63, 56}};
constexpr Piece kFishWater{"Kitchens/Kitchens_ID_Water.png", 1, Point{62, 55}};

// The topping pots' food is laid in its own place, which differs by topping.
const Cooking kPeasCooking{.smoke = EnumSmokeType::AtStart, .at = Point{50, 50}};
const Cooking kBeefCooking{.smoke = EnumSmokeType::AtStart, .at = Point{70, 60}};

// Put into a pot, where it bounces in its own place.
void dropIn(Node* pot, const Piece& piece) { ZpAnimation::PutInVesselAct(put(pot, piece), *piece.at, piece.scale); }

Station pot(Appliance row, Food food, Point at) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .mostSlots = 1,  // the soup pot's count is the portions that its soup gives
            .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .at = at}};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = ToppingPots, .needs = Peas, .cooks = kPeasCooking, .badge = Badge::UpgradesAtTouch},
            {.row = NoodlePile,
             .needs = Noodles,
             .shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/Re_Pile_1_%d.png"},
                            .bowl = {"Kitchens/MianVes.png", 2, Point{85, 71}},
                            .bubble = RefillBubble{.at = {708, 156}, .icon = 21, .scale = 0.9}}},
            {.row = NoodleBowls,
             .needs = Noodles,
             .toppings = {{Chilli, PeaNoodles, PeaNoodlesWithChilli, {"Kitchens/Mian_Wz_Lz.png"}},
                          {Chilli, BeefNoodles, BeefNoodlesWithChilli, {"Kitchens/Mian_Nr_Lz.png"}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .badge = Badge::UpgradesAtTouch},
            pot(SoupPot, SoupBase, {54.5, 50.5}),
            {.row = SoupBowls, .needs = SoupBase, .serves = Serves::AnyDish, .badge = Badge::UpgradesAtTouch},
            pot(OilPot, Oil, {62.5, 58}),
            pot(FishPot, Fish, {63, 60}),
            {.row = Stand,
             .needs = Oil,
             .shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/Fs_Sum_%d.png", 2, Point{64, 64}}, .fullPicture = kFullLooksLike}},
        },
    .others = {{.row = Plate,
                .needs = Oil,
                .picture = "Kitchens/Other_Plate.png",
                .places = {{{{445, 336}}, {445, 338}, {1.25, 1.15}}},
                .serves = Serves::AnyDish}},
    .ornaments = {{{"Kitchens/Oven_Base_1.png", 1, Point{299, 217}}},
                  {{"Kitchens/Oven_Base_1.png", 1, Point{434, 216}}},
                  {{"Kitchens/Oven_Base_0.png", 1, Point{851, 216}}},
                  {{"Kitchens/Oven_Base_0.png", 1, Point{993, 215}}},
                  {{"Kitchens/Oven_Base_0.png", 1, Point{849, 330}}},
                  {{"Kitchens/Oven_Base_0.png", 1, Point{982, 330}}}},
    .scorchRescueCooksAgain = false,  // the rescue throws out what was done along with what burnt
};

// The noodle pile is refilled with a fresh heap, seen only while it is on its way.
constexpr Piece kFreshNoodles{"Kitchens/Kitchens_ID_1_Foods.png", 2, Point{70, 58}};
constexpr double kFreshNoodlesFadeSeconds = 1;

class Mark_29_layer : public KitchenFrame {
public:
    Mark_29_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (const Slot* pile = find(slot(NoodlePile))) {
            freshNoodles_ = put(pile->SlotNode, kFreshNoodles);
            freshNoodles_->hide();
        }
    }

    void furnish(Slot& place) override {
        if (place.spot == slot(SoupPot)) put(place.SlotNode, kSoupWater);
        if (place.spot == slot(OilPot)) place.item->MainSpriteB = put(place.SlotNode, kOil);
        if (place.spot == slot(FishPot)) put(place.SlotNode, kFishWater);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Peas || pile == Beef) cookTopping(pile);
        if (pile == Chilli) {
            addWantedTopping(NoodleBowls, Chilli, {.replaces = true, .sound = Sound::None});
            ZpAudio::playEffect(Sound::AddFood);
        }
        if (pile == SoupBase) cookInEmpty(SoupPot, Base, Sound::Boil);
        if (pile == Melon) addMelon();
        if (pile == Oil) cookInEmpty(OilPot, HotOil, Sound::Sizzle);
        if (pile == Fish) cookInEmpty(FishPot, PoachedFish, Sound::Sizzle);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == ToppingPots && slot.is(SlotState::Ripe)) topNoodles(slot);
        if (station == NoodlePile) drawNoodles();
        if (station == SoupPot && holdsSoup(slot)) ladleSoup(slot);
        if (station == OilPot && canPour(item(OilPot), item(FishPot))) pour();
        if (station == FishPot && fishIsReady(item(FishPot), item(Stand))) layOutFish();
        if (station == Stand) drawFromStock(Stand, [this] { return plateFish(); });
    }

    // Emptied, a pot gets back what it holds while empty; the fish pot is free for the next fish.
    void TrashDeleteGoods(Slot& emptied) override {
        KitchenFrame::TrashDeleteGoods(emptied);
        if (emptied.spot == slot(FishPot)) emptied.item->MainState = MachineState::Idle;
    }

    // Whether a tap on the pile or the appliance would do something; a lesson counts only those.
    bool acts(const Slot& tapped) const {
        const auto vacant = [this](int station) {
            return std::ranges::any_of(applianceAt(station).slots, &Slot::vacant);
        };
        if (tapped.spot.kind == EnumKindType::Pile) {
            switch (tapped.spot.index) {
                case SoupBase: return vacant(SoupPot);
                case Melon: return holdsBase(applianceAt(SoupPot));
                case Oil: return vacant(OilPot);
                case Fish: return vacant(FishPot);
                default: return true;
            }
        }
        if (tapped.spot.kind != EnumKindType::Appliance) return true;
        switch (tapped.spot.index) {
            case SoupPot: return holdsSoup(tapped) && vacant(SoupBowls);
            case OilPot: return canPour(applianceAt(OilPot), applianceAt(FishPot));
            case FishPot: return fishIsReady(applianceAt(FishPot), applianceAt(Stand));
            case Stand: return tapped.item->StockSum > 0;
            default: return true;
        }
    }

private:
    // Fresh noodles fade in on the pile while it is refilled. A pile that holds noodles is heard, bowl or no bowl.
    void drawNoodles() {
        GoodsInfoStruct& pile = item(NoodlePile);
        const bool refills = pile.StockSum < 1 && pile.idle();
        if (pile.StockSum > 0) ZpAudio::playEffect(Sound::AddFood);
        const Cues refill{.sound = Sound::Boil, .done = [this] { play(freshNoodles_, Play::hide()); }};
        drawFromStock(
            NoodlePile, [this] { return setOutNoodles(); }, refill);
        if (refills && !pile.idle()) ZpAnimation::ActFadeInTimeShow(freshNoodles_, kFreshNoodlesFadeSeconds);
    }

    void cookTopping(int food) {
        Slot* pot = item(ToppingPots).firstVacant();
        if (!pot) return;
        ZpAudio::playEffect(Sound::AddFood);
        KitsClickCookingSetPost(*pot, food, food == Peas ? kPeasCooking : kBeefCooking);
    }

    void cookInEmpty(Appliance station, int food, Sound sound) {
        Slot* pot = find(slot(station));
        if (!pot || !pot->vacant()) return;
        ZpAudio::playEffect(sound);
        KitsClickCooking(*pot, food);
    }

    // The done topping goes onto the first bowl of plain noodles; with none it stays, and may burn.
    void topNoodles(Slot& pot) {
        ZpAudio::playEffect(Sound::AddFood);
        Slot* bowl = item(NoodleBowls).firstHolding(PlainNoodles);
        if (!bowl) return;
        const bool peas = pot.SlotFoodId == Peas;
        bowl->SlotFoodId = peas ? PeaNoodles : BeefNoodles;
        redraw(*bowl, {peas ? "Kitchens/Mian_Wz.png" : "Kitchens/Mian_Nr.png"});
        TrashDeleteGoods(pot);
    }

    Slot* setOutNoodles() {
        Slot* bowl = item(NoodleBowls).firstVacant();
        if (!bowl) return nullptr;
        bowl->SlotFoodId = PlainNoodles;
        lay(*bowl, kPlainNoodles);
        return bowl;
    }

    // The melon goes into a base that is done, which then cooks on into soup that never burns.
    static bool holdsBase(const GoodsInfoStruct& pot) {
        return pot.built() && pot.slots[0].is(SlotState::Ripe) && pot.slots[0].SlotFoodId == Base;
    }

    void addMelon() {
        GoodsInfoStruct& soupPot = item(SoupPot);
        if (!holdsBase(soupPot)) return;
        Slot* pot = &soupPot.slots[0];
        ZpAudio::playEffect(Sound::Boil);
        stopCooking(*pot);
        pot->SlotFoodId = Soup;
        play(pot->SlotActNode, Play::loopFrames(45, 80));
        dropIn(pot->SlotNode, kMelon);
        KitsAutoCookingMore(
            *pot, [this, pot] { soupIsDone(*pot); }, kOverThePan);
    }

    // Its steam rises until the last bowl has been ladled.
    void soupIsDone(Slot& pot) {
        ZpAudio::playEffect(Sound::Ready);
        pot.SlotState = SlotState::Ripe;
        pot.SlotNode->removeChildren();
        pot.item->MainSprite = put(pot.SlotNode, kSoupLeft, kFullLooksLike);
        pot.SlotActNode = put(pot.SlotNode, {"TangGaiZi.csb", 5, Point{55, 52}});
        play(pot.SlotActNode, Play::once("Complete"));
        pot.SlotPortionSum = pot.item->capacity;
        GameTeachSceneNextStep();
    }

    static bool holdsSoup(const Slot& pot) {
        return pot.is(SlotState::Ripe) && pot.SlotFoodId == Soup && pot.SlotPortionSum > 0;
    }

    void ladleSoup(Slot& pot) {
        ZpAudio::playEffect(Sound::TakeFood);
        Slot* bowl = item(SoupBowls).firstVacant();
        if (!bowl) return;
        bowl->SlotFoodId = MelonSoup;
        lay(*bowl, kSoupBowl);
        if (--pot.SlotPortionSum > 0)
            repaint(pot.item->MainSprite, kSoupLeft.file, pot.SlotPortionSum);
        else
            TrashDeleteGoods(pot);
    }

    // Both pots done at the same time: the oil is poured over the fish, which cooks a moment more and never burns. It
    // steams until it is laid out on the stand.
    static bool canPour(const GoodsInfoStruct& oilPot, const GoodsInfoStruct& fishPot) {
        if (!oilPot.built() || !fishPot.idle()) return false;
        const Slot &oil = oilPot.slots[0], &fish = fishPot.slots[0];
        return oil.is(SlotState::Ripe) && oil.SlotFoodId == HotOil && fish.is(SlotState::Ripe) &&
               fish.SlotFoodId == PoachedFish;
    }

    void pour() {
        Slot& fish = *find(slot(FishPot));
        ZpAudio::playEffect(Sound::Sizzle);
        stopCooking(fish);
        fish.SlotFoodId = FishInOil;
        TrashDeleteGoods(*find(slot(OilPot)));
        dropIn(fish.SlotNode, kFishAndOil);
        KitsAutoCooking(
            fish,
            [this, &fish] {
                ZpAudio::playEffect(Sound::Ready);
                fish.item->MainState = MachineState::Done;
                fish.SlotNode->removeChildren();
                put(fish.SlotNode, kFishCooked);
                GameTeachSceneNextStep();
            },
            kOverThePan, kMixSeconds);
    }

    static bool fishIsReady(const GoodsInfoStruct& fishPot, const GoodsInfoStruct& stand) {
        return fishPot.MainState == MachineState::Done && fishPot.built() && fishPot.slots[0].SlotFoodId == FishInOil &&
               stand.built();
    }

    // The stand takes the whole pot, in place of any portions that were left.
    void layOutFish() {
        ZpAudio::playEffect(Sound::TakeFood);
        fillStock(item(Stand));
        TrashDeleteGoods(*find(slot(FishPot)));
    }

    Slot* plateFish() {
        Slot* plate = find(kPlate);
        if (!plate || !plate->vacant()) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotFoodId = SizzlingFish;
        lay(*plate, kPortion);
        return plate;
    }

    Handle<> freshNoodles_;
};

// Only a tap that does something moves a lesson on.
class Level_29_main : public Mark_29_layer {
    KitchenRules rules() const override { return KitchenRules::servingFirst(); }
    bool countsInLesson(const Slot& tapped) const override { return acts(tapped); }
};

const KitchenEntry<Level_29_main> kEntry(29);

}  // namespace
