// The one frame that every restaurant's kitchen is written on.
//
// From a `KitchenPlan` it builds the kitchen, routes touches, serves, trashes and rescues. A restaurant says what a tap
// on a pile or an appliance does, mostly in the verbs below, and overrides a hook where it is out of the ordinary.
#pragma once

#include <span>

#include "play/kitchen/demand.h"
#include "play/kitchen/game_scene_common.h"
#include "play/kitchen/lesson.h"

// Something that goes into a dish which is then looked up in its station's `dishes`.
struct Ingredient {
    int id;
    Piece piece;              // numbered by the id
    std::vector<int> after;   // what must be there already
    std::vector<int> unless;  // what must not
    bool afterAny = false;    // it cannot be the first
    int most = 1;             // how often it may go into one dish
    // How the dish shows it once, twice and so on, each time in place of how it showed fewer; else `piece` each time.
    std::vector<std::vector<Piece>> looks;

    bool fits(const Slot& slot) const;
};

// A topping, from the station's `toppings`, that goes only where a seated guest still waits for what it makes.
struct WantedTopping {
    DemandRule rule;
    bool replaces = false;  // its picture takes the place of all that lay on the dish
    Sound sound = Sound::TakeFood;
};

// How ripe food that is moved on sounds, and what a move that finds no vessel does.
struct Pour {
    Sound sound = Sound::TakeFood;
    // Played alone, the food staying where it is, and `Sound::None` is silence; with none, the first vessel shakes.
    std::optional<Sound> refused;
};

// What goes at once into every slot of a station that waits for it: at a batch's end, or from what a machine made.
struct Fill {
    int dish;
    Piece piece;              // laid on each, numbered by the dish; a hidden one is shown
    int onto = kNone;         // the slots that hold this; with none, those that are vacant
    std::optional<int> most;  // so many at the most, from the first
};

class KitchenFrame : public GameSceneCommon {
public:
    void init(SceneGame& host);  // with the stations and unlocks that `GoodsData` holds

    void AllFoodCancelled(Point lifted) override;
    void OverUsePropId(Rescue rescue) override;
    void GameTeachSceneNextStep() override;
    void anyTouch(TouchPhase phase, const Touch& touch) override;

    GoodsInfoStruct& item(ItemId id);
    const GoodsInfoStruct& applianceAt(int station) const override { return appliances_.at(station); }
    Slot* find(Spot spot);  // null where nothing is built
    std::span<GoodsInfoStruct> items(EnumKindType kind);
    Lesson* runningLesson() const;
    const KitchenPlan& kitchenPlan() const { return plan_; }

    // The dish that the slot would hand to a guest, or `kNone`; and whether quick taps would empty it.
    virtual int ClickPeoplGoods(const Slot& slot) const;
    virtual bool trashable(const Slot& slot) const;

protected:
    explicit KitchenFrame(const KitchenPlan& plan) : plan_(plan) {}  // which outlives the kitchen

    // What a restaurant says.
    virtual KitchenRules rules() const { return {}; }
    virtual void TableFoodsClickFunc(int pile) = 0;
    virtual void TableKitsClickFunc(int station, Slot& slot) = 0;
    virtual void TableOtherClickFunc(int /*item*/, Slot&) {}

    // Hooks.
    virtual void InitGoodsPostData() {}     // changes the layout before anything is built
    virtual void CreateTableGoodsInit() {}  // adds to what the plan has built
    virtual void furnish(Slot&) {}          // adds to a holder, when it is built and whenever it has been cleared
    virtual void lessonStarted() {}
    virtual bool countsInLesson(const Slot&) const { return true; }  // false keeps a tap from a lesson, and undone
    virtual bool greysUnderFinger(const Slot& tapped) const { return tapped.item->plan->greys; }
    virtual bool OtherTouchFunc(Point /*touch*/) { return false; }  // `Reach::Own`; true if it used the touch
    virtual void CountVesMenuSum(Slot& slot);                       // after each ingredient: looks up the dish
    virtual Node* flyingPicture(const Slot& slot, int dish);
    virtual Point flightOffset(const Slot& slot) const { return slot.item->plan->flightOffset; }
    virtual void TrashDeleteGoods(Slot& slot);     // empties it, whether it was served, trashed or moved on
    virtual void cookAgain(Slot& slot, int food);  // for the scorch rescue

    // Verbs. Each answers with the slot that took the food, or null; only then is the sound played.
    Slot* cookInFirstFreeSlot(ItemId station, int food, Sound sound);
    Slot* addTopping(ItemId station, int pile, Sound sound = Sound::TakeFood);
    Slot* addIngredient(ItemId station, const Ingredient& ingredient, Sound sound = Sound::TakeFood);
    // One more of what is counted, such as ladles or buns, into the first dish that holds fewer than `most` things.
    // The dish is looked up, and left for the caller to `redraw`.
    Slot* addPortion(ItemId station, int id, int most, Sound sound = Sound::TakeFood);
    // Starts the cooking of food that waits after its first stage.
    Slot* cookSecondStage(Slot& slot, Sound sound);
    // To the first vacant place. A station whose dish is on a `VesselInHolder` is given one; else its holder is shown.
    Slot* setOutBowl(ItemId station, const Piece& bowl = {});
    // Moves ripe food to the first vessel that holds `onto`, as `dish`. With none, as `pour` says.
    Slot* KitOvenAddVes(Slot& from, ItemId station, const Piece& piece, int dish, int onto = kNone,
                        const Pour& pour = {});
    // The same into the first dish that stands ready and that it fits, which is then looked up.
    Slot* moveInto(Slot& from, ItemId station, const Ingredient& ingredient, std::optional<Spot> shakeInstead = {},
                   const Pour& pour = {});
    // Uses up a portion if `use` finds a taker for it. An empty stock that has a bubble is refilled instead.
    Slot* drawFromStock(ItemId stock, const std::function<Slot*()>& use, const Cues& refill = {});
    // Onto the dish that `how.rule` picks of those, neither cooking nor burnt, that a topping of this pile fits.
    Slot* addWantedTopping(ItemId station, int pile, const WantedTopping& how = {});
    // Into every slot of the station that waits for it; how many took it. A station that is not built takes none.
    int fillEvery(ItemId station, const Fill& fill);
    // A batch of the machine, whose end fills the station so; false if the machine is busy or not built.
    bool runBatchInto(GoodsInfoStruct& machine, ItemId station, const Fill& fill, const Cues& cues);
    // Ripe food goes so into the station, and leaves its slot only if one took it: otherwise it stays, and may burn.
    bool moveIntoEvery(Slot& from, ItemId station, const Fill& fill, Sound sound = Sound::TakeFood);

    Node* lay(Slot& slot, const Piece& piece, int number = 0);    // on its dish, which bounces as the station's `putIn`
    void redraw(Slot& slot, const Piece& piece, int number = 0);  // the same, in place of all that lay there
    void mixIn(Slot& slot, const Ingredient& ingredient);
    void bounce(Slot& slot);
    // As the station's `putIn` says, after `layer` was laid on the slot's dish.
    void bounceAfterPutIn(Slot& slot, Node* layer, float scale);
    void shake(Spot spot);  // its dish, or its holder if that is what gives
    void grey(Node* node);  // until the touch ends
    void flyToGuest(Node* dish, Pose from, Point target);
    Node* addTouchArea(Point at, Scale size);
    int wanted(int dish) const;  // portions that the seated guests are waiting for
    static bool available(int food);

private:
    void buildPile(int food);
    void buildAppliance(int station);
    void buildOtherItem(int index);
    void buildHolder(Slot& slot, Point touchAt, Scale touchSize);
    void buildVessel(Slot& slot);
    void refurnish(Slot& slot);
    void showNews(GoodsInfoStruct& item);
    void buildSurroundings(GoodsInfoStruct& item);
    void buildOrnament(const Ornament& ornament);

    Slot* refuse(const Pour& pour, Spot shaken);  // null

    void routeTouch(Point touch);
    bool offer(const TouchStep& step, Point touch);
    using Act = bool (KitchenFrame::*)(Slot&, const TouchStep&, Point);
    bool scan(EnumKindType kind, Act act, const TouchStep& step, Point touch);
    bool tap(Slot& slot, const TouchStep& step, Point touch);
    bool serve(Slot& slot, const TouchStep& step, Point touch);
    bool serveCandy(Slot& slot, const TouchStep& step, Point touch);
    void PeopleMoveFoodGoods(Point target, Slot& slot, int dish);
    void TrashClickDelete(Point touch);
    Lesson* askedLesson(const TouchStep& step) const;

    const KitchenPlan& plan_;
    KitchenRules rules_;
    Lesson* lesson_ = nullptr;
    std::vector<Station> pileRows_;  // of the piles that hold a stock; never resized once built
    std::array<GoodsInfoStruct, kMaxFoods> piles_;
    std::array<GoodsInfoStruct, kMaxStations> appliances_;
    std::array<GoodsInfoStruct, kMaxOtherItems> others_;
    std::vector<Handle<>> greyed_;
    std::uint64_t batchEndedIn_ = ~std::uint64_t{0};  // the frame of the fingers that a step has ended
};
