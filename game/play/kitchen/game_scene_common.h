// The mechanics that all kitchens share: cooking and burning, batches, stocks, trash taps, smoke and badges.
// They know how things happen; when they happen is up to `KitchenFrame` and the restaurant.
//
// A `time` is in the table's seconds, which the level's cooking speed shortens. Timed steps do nothing once the level
// has stopped running.
#pragma once

#include <functional>

#include "play/kitchen.h"
#include "play/kitchen/appliance_animations.h"
#include "play/kitchen/clocks.h"
#include "play/kitchen/goods_info.h"
#include "ui/sound.h"

// What is squashed while a knife chops.
enum class KnifeBoardType { None = 0, SecondPicture = 1, Holder = 2 };

// What is seen and heard while a whole appliance works. The plays are those of its `MainActNode`.
struct Cues {
    Sound sound = Sound::None;
    Sound ends = Sound::Ready;   // as what was made is laid out
    std::optional<Point> smoke;  // white, this far from the appliance, until the work ends
    bool smokeStays = false;     // or on past the end, until the kitchen calls `DeleteSmokeNode`
    KnifeBoardType chops = KnifeBoardType::None;
    Play start;
    double lead = 0;  // the next two come this long before the clock is full
    Play finish;
    Callback nearlyDone;
    Play end;
    Callback done;
    bool teaches = false;  // the end moves a lesson on

    // How long the work takes, if not the item's cook time: another station's, or so many seconds, which the level's
    // cooking speed leaves as they are.
    int timedBy = kNone;
    std::optional<float> seconds;
    bool holds = false;  // what was made stays there, `Done`, until `takeBatch`; until then no new batch starts
    bool clock = true;   // counts the work down on the first slot
};

class GameSceneCommon : public Kitchen {
public:
    // From a clock being full to what it was counting for.
    static constexpr double kSettleSeconds = 0.18;

    static float secondsFor(float time);
    static float cookSeconds(const GoodsInfoStruct& item) { return secondsFor(static_cast<float>(item.cookTime)); }
    // The grade, from 0, to which the station has been upgraded in this restaurant; 0 in the night market.
    static int stationGrade(int station);

protected:
    void InitCreateInfo(SceneGame& host);

    // Food that ripens and, if it is left, burns. By default as the station `cooks`.
    void KitsClickCooking(Slot& slot, int food);
    void KitsClickCookingSetPost(Slot& slot, int food, const Cooking& how);
    // The same with no raw picture: the dish takes the place of all that lies on the holder. Its white smoke rises
    // over the touch area as `smoke` says.
    void KitsClickCookingCustom(Slot& slot, int dish, std::optional<float> time = {},
                                EnumSmokeType smoke = EnumSmokeType::WhenRipe);
    // The chain itself, for a kitchen with pictures of its own: `show` is told of `Ripe` and of `Burnt`.
    struct Chain {
        float seconds = 0;
        std::function<void(SlotState)> show;
        EnumSmokeType smoke = EnumSmokeType::WhenRipe;
        Point smokeAt, mishapAt;
        Sound burntSound = Sound::Burnt;
        bool neverBurns = false;
        bool teaches = true;  // being done moves a lesson on; false where no step of the lesson waits for it
    };
    void runChain(Slot& slot, int food, const Chain& chain);

    // Food that never burns.
    void KitsClickCookingAgain(Slot& slot, int food, bool bounce, Point at, float time, bool smoke);  // ends `Staged`
    void KitsClickCookingNoBad(Slot& slot, int food, Callback showDish);  // on a holder that has been cleared for it
    void KitsCookingIndexIdNoBad(Slot& slot, float time, int food, bool sound);
    void KitsClickCookingAuto(Slot& slot, int food, bool showVessel);
    void KitsNoCookingTime(Slot& slot, int seconds);  // blocks the slot

    // A clock and nothing more: the appliance, or with `More` the slot, is busy until `end`, which follows the clock's
    // removal and says what comes of it.
    void KitsAutoCooking(Slot& slot, Callback end, std::optional<Point> smoke = {}, std::optional<float> time = {});
    void KitsAutoCookingMore(Slot& slot, Callback end, std::optional<Point> smoke = {}, std::optional<float> time = {});
    void FoodsAutoCookingTime(Slot& pile, Node* clock, float time, Callback end);

    // Batches: an idle appliance works once for all its vessels, and then fills each that is not full. One that is
    // busy or not built does nothing, and answers false.
    bool runBatch(GoodsInfoStruct& item, const Cues& cues, Callback deliver);
    bool fillVessels(GoodsInfoStruct& item, int food, const Cues& cues, std::function<void(Slot&)> show);
    // One slot that works on its own, as a cup that brews, with the cues played on its own animation. It is `Cooking`
    // until `deliver` says what it holds; a slot that is at work already does nothing.
    bool runInSlot(Slot& slot, const Cues& cues, Callback deliver);
    bool KitsClickCookingMain(GoodsInfoStruct& item, int food, const Cues& cues);  // sets out "Vessel_ID_<station>"
    bool KitsClickCookingMain(GoodsInfoStruct& item, int topping, int food, const Cues& cues);  // tops those there
    bool KitsClickCookingMainVes(GoodsInfoStruct& item, int food,
                                 const Cues& cues);                                 // sets out "Ves_Foods_ID_<station>"
    bool KitsClickCookingTea(GoodsInfoStruct& kettle, int food, const Cues& cues);  // each cup's animation pours
    void KitsClickCookingMainOne(Slot& slot, int food, Callback done = {});         // for this slot's vessel alone
    Node* setOutVessel(Slot& slot, std::string_view file, int number = 0);
    void startChopping(Node* food, Node* knife);
    void ActStopBoard(Node* food, Node* knife);

    // Stocks, as the station's `stock` describes them.
    void SetKitsRepairInit(GoodsInfoStruct& item, Node* shownOn);
    void SetKitsRepairLogo(GoodsInfoStruct& item, bool show);
    void setStock(GoodsInfoStruct& item, int count);
    bool addToStock(GoodsInfoStruct& item);                              // false when it is full
    bool RepairReduceGoods(GoodsInfoStruct& item);                       // takes one; false when there is none
    bool KitsRepairGoods(GoodsInfoStruct& item, const Cues& cues = {});  // a batch that fills it
    // Fills it, or gives it `portions` in place of those left, as when a batch made elsewhere is laid out there.
    // Nothing where it is not built.
    void fillStock(GoodsInfoStruct& item, std::optional<int> portions = {});
    // Ends a batch that `holds`, once what it made is taken, so that the item is idle again; false if it held none.
    bool takeBatch(GoodsInfoStruct& item);
    float batchSeconds(const GoodsInfoStruct& item, const Cues& cues) const;  // until its clock is full

    void DeleteKitsVesInfo(Slot& slot, EnumDeleteType type);
    void stopCooking(Slot& slot);  // its clocks, its smoke and its pending steps
    // Counts one tap; true when enough have come in quick succession.
    bool DeleteTrashGoodsIndex(Slot& slot);

    void CreateSmokeNode(Slot& slot, bool white, Point at);
    void DeleteSmokeNode(Slot& slot) { slot.SmokeNode.remove(); }
    void FoodsPileShake(Node* node, Point home);  // "that cannot be done"
    // At most once in `seconds`, however often it is asked for.
    void PlaySoundFunc(Sound sound, double seconds = 0.3);

    // The "New!" badge, for an item that this level unlocks or in any case.
    void ClearGoodsParticleAct(Spot item, Point at);
    void ClearActPlay(Point at);

    void later(Slot& slot, double seconds, Callback step);   // ends with the slot's other steps
    void runClock(Slot& slot, float seconds, Callback end);  // a green clock, its removal, then `end`

    virtual const GoodsInfoStruct& applianceAt(int station) const = 0;  // for the times that it lends

    SceneGame* HostGame = nullptr;
    Handle<> SceneTableNode;  // the counter

private:
    void CreateGameSceneTable();
    void KitsCookingEnd(Slot& slot, const Chain& chain);
    void KitsCookingBad(Slot& slot, const Chain& chain);
    void KitsCookingBadEnd(Slot& slot, const Chain& chain);
    // What is seen and heard of work, done by the whole appliance on its first slot or by one slot alone.
    void beginWork(Slot& worker, bool whole, const Cues& cues, float seconds);
    void countDown(Slot& worker, const Cues& cues, float seconds, Callback end);
    void endWork(Slot& worker, bool whole, const Cues& cues, const Callback& deliver);

    bool FirstClearSound = true;
    bool ShakeLock = false;
    std::vector<Sound> resting_;
};
