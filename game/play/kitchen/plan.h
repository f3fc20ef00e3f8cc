// A kitchen as a table: what its stations are, and in which order a touch is offered to them.
// The frame builds, serves, trashes and rescues from this alone. Every field has the commonest value as its default.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/sizes.h"
#include "play/kitchen/piece.h"
#include "play/kitchen/spot.h"

inline constexpr int kNone = -1;  // no food, dish or station

// From an appliance to where its smoke rises.
inline constexpr Point kOverThePan{0, 10};
inline constexpr Point kOverThePot{0, 45};

// How raw food arrives in its slot.
enum class EnumActType { Bounce = 0, QuickFade = 1, None = 2, SlowFade = 3, Grow = 4 };

// When white smoke rises. Burnt food gives black smoke, except with `Never`.
enum class EnumSmokeType { AtStart = 0, WhenRipe = 1, AtStartAndRipe = 2, Never = 3, OnlyBurnt = 4 };

// What leaves the counter when a slot is emptied.
enum class EnumDeleteType {
    HolderContents = 0,
    VesselContents = 1,
    Vessel = 2,
    HolderContentsThenHide = 3,
    Nothing = 4,
    HideAnimation = 5,
    VesselContentsThenHide = 6,
};

// How a station cooks food that ripens and then burns.
struct Cooking {
    EnumActType entry = EnumActType::Bounce;
    std::optional<EnumActType> entryAgain;  // when the scorch rescue starts it over, if that is another
    EnumSmokeType smoke = EnumSmokeType::WhenRipe;
    Point smokeOffset = kOverThePan;
    std::optional<Point> smokeOffsetAgain;  // when the scorch rescue starts it over, if that is another
    std::optional<Point> at;                // the food on its holder, if not at the layout's vessel position
    bool chops = false;                     // the food is squashed and the slot's animation loops until it is ripe

    // For `KitsClickCookingCustom`, which shows the dish itself once it is done.
    Piece ripeDish{"Kitchens/Menu_Id_%d_Ripe.png"};
    Piece burntDish{"Kitchens/Menu_Id_%d_Bad.png"};
};

// What bounces as something is laid on a slot's dish, or as a stock is refilled.
enum class PutIn {
    Dish,   // the whole dish, at its rest
    Layer,  // only the picture that was laid, where it lies and at its own scale
};

// When the bubble over an empty stock is seen. A tap on an empty stock that has a bubble refills it, seen or not.
enum class BubbleShows {
    WhenEmpty,
    OnceEmptied,  // not over a stock that starts empty, only after its last portion has been taken
    Never,
};

// Bobs over an empty stock, which a tap then refills.
struct RefillBubble {
    Point at;
    int icon;  // "Rep_<icon>.png"
    Point iconAt{36, 51};
    float iconScale = 1;
    float scale = 1;  // of the bubble, icon and all
    BubbleShows shows = BubbleShows::WhenEmpty;
};

// Portions that are made together and taken one by one: ladles in a pot, cut fruit in a bowl, bread on a tray.
struct Stock {
    Piece picture;                // one picture, whose name holds the count,
    std::vector<Piece> portions;  // or one for each portion, numbered from 0; they also bound the count
    int fullPicture = 0;          // the number in the name while the stock is full, if that is not its capacity
    std::string_view fullName;    // or a picture of its own while it is full, in place of `picture`
    bool showsEmpty = false;      // there is a picture for 0
    Piece bowl;                   // holds the pictures, and is away while there are none
    std::optional<Spot> shownOn;  // whose holder they lie on, if not the station's own
    bool startsFull = false;
    std::optional<RefillBubble> bubble;
    // The number in the picture's name for a count, where that is not the count itself (nor `fullPicture`).
    std::function<int(int count)> shownAs;
    // Or by the station's `MainActNode`, which plays `clips[n]` when the count falls or rises to n. A count without a
    // clip, such as a full one, keeps what was played last.
    std::vector<Play> clips;
    PutIn putIn = PutIn::Dish;    // as it is refilled: its bowl or else its holder, or with `Layer` its picture
    bool clipsAsItFalls = false;  // only as the count falls: the start and a refill leave the animation as it is
    bool refillBounces = true;    // false where a refill ends in the station's own animation alone
};

// The same picture in each place, from front to back.
std::vector<Piece> portionsAt(std::string_view picture, std::initializer_list<Point> places);

// One step from dish to dish, made by a tap on a pile.
struct Topping {
    int pile;
    int from, to;
    Piece piece;  // numbered by the pile
};

// Two toppings that go on in either order: the first adds 1 to the plain dish's number, the second 2.
std::vector<Topping> eitherOrBoth(int plain, int first, const Piece& firstPiece, int second, const Piece& secondPiece);

// The dish that a set of ingredients makes, in whatever order they were added.
struct Composition {
    int dish;
    std::vector<int> of;
};

// Each of the plain dishes with every choice of toppings: the first adds 1 to its number, the second 2, the third 4.
std::vector<Composition> withToppings(std::vector<Composition> plain, std::initializer_list<int> toppings);

// A place that the code fixes, where the layout has none.
struct Place {
    Pose pose;
    Point touchAt;
    Scale touchSize;  // of 100 x 100
};

enum class Shape {
    Row,     // every slot has a holder picture and a touch area
    Single,  // one machine on slot 0; the slots are its vessels or portions
    Unseen,  // has no holders: a row of vessels, or a station that only lends its times and its capacity
};

// What carries a slot's dish.
enum class DishOn {
    Holder,          // layers on the holder
    VesselInHolder,  // a bowl that stands on the holder, touched through the holder's area
    Vessel,          // a plate or cup at the layout's vessel place, with a touch area of its own
    Animation,       // the same, but it is the slot's animation
};
constexpr bool standsApart(DishOn on) { return on == DishOn::Vessel || on == DishOn::Animation; }  // from the holder

enum class Serves { Never, AnyDish, WhenRipe, UnlessCooking };
enum class Gives { Dish, Holder, Nothing };  // what gives under the finger that serves

enum class Trash {
    Burnt,          // so nothing, where nothing burns
    BurntOrStaged,  // or left after the first of two stages
    BurntOrBegun,   // or a set of ingredients that is not yet cooking
    Dish,           // whatever has a food id
    Anything,       // also a bare bowl or half a dish
};

enum class Badge {
    FirstSlot,  // "New!" in the level that unlocks the station
    EverySlot,
    Upgrades,         // as the first, and on every slot when the station has grown
    UpgradesAtTouch,  // the same, but on the touch areas
    Never,
};

// What a station hands out as a candy: any waiting guest takes it, the least patient first, whatever the order says.
// It goes whenever the station holds something: a portion of its stock, or a slot that is ripe or holds a dish.
struct Candy {
    Piece picture;  // what flies, from its place or else from where the holder stands
};

// An appliance, or some other item such as a tray or a board.
struct Station {
    int row = kNone;    // which of the table's stations, or which other item, this is: its place in the plan
    int needs = kNone;  // the food without which it is not built; a station that is not built has no slots
    // An other item also waits for this, where it has one.
    bool (*builtIf)() = nullptr;
    Shape shape = Shape::Row;
    int mostSlots = kStationSlots;  // whatever the table says; `bases` and `locks` bound them too
    std::string_view picture =
        "Kitchens/Kitchens_ID_%d.png";  // of a holder, by the station's number; none is a bare place
    std::vector<Place> places;          // an other item stands here,
    int atVesselOf = kNone;             // or at the first vessel place of this station
    bool hidden = false;                // a row's holders and any standing vessels, until something is put there
    bool greys = true;                  // under a finger

    Piece animation;  // `SlotActNode`: on each holder, anew when that is cleared; or on each vessel that stands apart
    Piece mainAnimation;  // `MainActNode`: on the first holder
    Piece secondPicture;  // `MainSpriteB`: on the first holder, such as what lies there to be chopped
    float knife = 0;      // the scale of a chopping knife over each holder, hidden until it is used
    int knifeZ = 10;      // and its place among the counter's pictures

    std::optional<Cooking> cooks;  // the rescues clear up here, and emptying also ends the clock and the smoke
    std::optional<Stock> stock;
    std::vector<Composition> dishes;  // for `addIngredient` and its kin
    std::vector<Topping> toppings;    // for `addTopping`

    DishOn dishOn = DishOn::Holder;
    PutIn putIn = PutIn::Dish;
    Piece vessel;  // stands there from the start; away from a holder only its file counts
    Serves serves = Serves::Never;
    std::optional<Candy> candy;  // served by `Reach::Candies` instead
    Gives gives = Gives::Dish;
    Point flightOffset;                // from where a dish rests to where its flight starts
    std::optional<float> flightScale;  // its size as it starts, if not that of where it rests
    // The scale that a dish pressed to be served sinks from, where not the one that it rests at; and whether it always
    // eases back when let go, wherever the finger is lifted.
    std::optional<float> pressedFrom;
    bool easesBackWhenLetGo = false;
    Trash trash = Trash::Burnt;
    EnumDeleteType clears = EnumDeleteType::HolderContents;

    Badge badge = Badge::FirstSlot;
    std::vector<Piece> bases;  // on the counter, by slot, for the slots that there are
    // The marks on the places that a later level or an upgrade opens, by place, for those that there are not. A place
    // is marked only where this lists it.
    std::vector<Piece> locks;
    bool locksOnlyIfBuilt = false;
};

// A picture on the counter that takes no touches.
struct Ornament {
    Piece piece{kOtherItem};
    int needs = kNone;
    int layoutItem = kNone;  // stands where the layout has this other item, and is numbered by it
};

// A pile that holds portions of its own, drawn on the pile; something else in the kitchen fills it.
struct StockedPile {
    int food;
    Stock stock;  // one `picture`, whose name holds the count; it has no portions of its own and no bubble
};

struct KitchenPlan {
    std::vector<Station> stations;  // one for each of the restaurant's table, in its order
    std::vector<Station> others;
    std::vector<Ornament> ornaments;
    std::vector<StockedPile> stockedPiles;
    bool scorchRescueCooksAgain = true;  // food that was ripe; otherwise it goes with the burnt
};

// Why the plan does not fit a table of so many foods and stations, in one line; empty if it fits. Every row must be
// labelled with its own place, so that a row left out or put out of order is named.
std::string misfit(const KitchenPlan& plan, int foods, int stations);

enum class Reach { Piles, Appliances, Others, ServeAppliances, ServeOthers, Trash, Own, Candies };

enum class InLesson {
    Free,   // as at any other time
    Asked,  // only if the lesson agrees, which then moves on
    // The same, but what is hit counts as pressed before the lesson is asked: a refused tap still takes the pile or
    // slot, and the scan stops there.
    PressedThenAsked,
    Barred,
};

// One thing that a touch is offered to.
struct TouchStep {
    Reach reach;
    InLesson inLesson = InLesson::Free;
    bool onlyIfUnused = false;  // left out once an earlier step has tapped or served
    bool endsTouch = false;     // once it has tapped or served, nothing follows
    bool endsBatch = false;     // nor for the other fingers that came down in the same frame
    bool everyHit = false;      // otherwise the first pile is taken, or the first slot of each item
};

struct KitchenRules {
    std::vector<TouchStep> touchOrder = {
        {Reach::Piles, InLesson::Asked},
        {Reach::Appliances, InLesson::Asked},
        {Reach::Others},
        {Reach::ServeAppliances},
        {Reach::ServeOthers},
        {Reach::Trash, InLesson::Barred},
    };
    bool lessonHearsEvents = true;  // false where only taps move a lesson on

    // What is ready is served before the taps on other items are offered. A candy served, while no lesson runs, ends
    // the touch.
    static KitchenRules servingFirst();
    // The lesson has its say in the other items too, as in the piles and the appliances; nothing is served from them.
    static KitchenRules othersInLesson();
    // As usual, but a pile or slot that the lesson refuses is still pressed.
    static KitchenRules pressedBeforeTheLesson();
};
