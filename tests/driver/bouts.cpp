/*
 * Turns a bout's number into a complete starting point and lets the monkey loose on it. makeBout
 * picks the stage by the number and seeds the dice with it; saveAt then fills in what a player at
 * that stage would own, and further draws choose purse, date, screen and server. runBout launches
 * the game with the result, answers its requests in that server's place, walks to the stage's
 * screen and alternates stretches of monkey actions with walks home. The order of the draws
 * matters: one added early changes those after it under the same number.
 */
#include "tests/driver/bouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>

#include "data/progress.h"
#include "data/save_format.h"
#include "data/save_keys.h"
#include "data/sizes.h"
#include "play/kitchen.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

using namespace engine;
using namespace SaveKey;

namespace {

// Counted on the log's running total. A bout of 600 actions on a fresh log goes home after 250,
// 500 and 600 of them, unless a quit cuts a stretch short.
constexpr int kActionsBetweenWaysHome = 250;
// From this restaurant on, saveAt draws progress in hard mode. It also limits such draws: they go
// no higher than restaurant 10, even for a later stage.
constexpr int kFirstHardModeRestaurant = 10;

using Save = std::vector<SavedValue>;
using Dates = std::span<const std::string_view>;

// The timed events of 2026 by day and night, the last minutes of three of them, the festival's nights, and days
// without any.
constexpr std::string_view kDates[] = {
    "2026-01-22T21:00:00", "2026-02-17T12:00:00", "2026-03-04T12:00:00", "2026-03-04T20:30:00",
    "2026-04-20T03:00:00", "2026-05-14T23:55:00", "2026-05-20T08:00:00", "2026-05-20T22:00:00",
    "2026-06-01T19:00:00", "2026-06-14T23:55:00", "2026-07-01T06:30:00", "2026-07-01T18:15:00",
    "2026-07-20T10:00:00", "2026-12-28T02:00:00", "2026-12-28T15:00:00", "2027-03-04T12:00:00"};
// Days of the night market's events, by day, when the rooftop's story of the evening stands in nobody's way; and
// evenings, with the festival's among them.
constexpr std::string_view kNightMarketDates[] = {"2026-03-04T12:00:00", "2026-05-20T08:00:00", "2026-07-01T06:30:00",
                                                  "2026-04-13T05:59:00", "2026-08-13T17:55:00"};
constexpr std::string_view kEvenings[] = {"2026-01-22T21:00:00", "2026-03-04T20:30:00", "2026-05-20T22:00:00",
                                          "2026-07-01T18:15:00", "2026-12-28T23:00:00"};
// The story event that sells chapters, and the clothing and guest-outfit events after it.
constexpr std::string_view kStoryEventDates[] = {"2026-03-04T12:00:00", "2026-05-13T23:55:00"};
constexpr std::string_view kClothingEventDates[] = {"2026-05-20T08:00:00", "2026-06-13T23:55:00"};

// How the player goes on once the game has started: to the screen that the stage is about.
using Way = std::function<void(Driver&)>;

// Through these buttons, where they are to be seen.
Way through(std::vector<std::string_view> buttons, double waitAtLast = 0) {
    // The list moves into the closure, which runs long after this function has returned; the views
    // in it point at string literals. A button that is not there is skipped without an error, so
    // the monkey may start short of the screen that the stage is named after. For the cloud copy's
    // deletion the last wait is 1.5 + 61 = 62.5 seconds, past the end of the countdown.
    return [buttons = std::move(buttons), waitAtLast](Driver& game) {
        for (const std::string_view button : buttons) {
            game.wait(2);
            if (game.hasButton(button)) game.press(button);
        }
        game.wait(1.5 + waitAtLast);
    };
}

// Most of the tables below fill this by position, so the order of the fields matters to them. The
// span and the view do not own what they show: the dates are constants from above, the server's
// name is a literal.
struct GameStage {
    std::string name;
    int restaurant = 0, level = 0;
    Difficulty freePlay = Difficulty::Normal;
    Save extra;
    Way way;  // after the start button
    Dates dates = kDates;
    bool consented = true;    // or the monkey meets the consent itself
    std::string_view server;  // by name; any of them if empty
};

constexpr double kDeleteCountdown = 61;  // the delete dialog's, before its button works

// Of a player who has read what is new and answered the rating prompt, so that nothing stands in the way.
const Save kSeasoned{{kWhatsNewSeen, SaveFormat::kNewestNotice}, {kLessonPending.at(2), false}};

// Works on its own copy of the argument and puts the common entries behind the stage's.
Save seasoned(Save save) {
    save.insert(save.end(), kSeasoned.begin(), kSeasoned.end());
    return save;
}

constexpr int kRooftopRestaurant = 21;
const std::vector<std::string_view> kToRooftop{"Btn_Info_Id_5"}, kToNightMarket{"Btn_Info_Id_5", "Btn_Top_Id_4"};

// Extends a copy, so kToRooftop and kToNightMarket stay as they are. With "Btn_Top_Id_0" the way
// to the rooftop becomes Btn_Info_Id_5, Btn_Top_Id_0, pressed in that order.
std::vector<std::string_view> then(std::vector<std::string_view> way, std::string_view button) {
    way.push_back(button);
    return way;
}

// The rooftop and the night market, as a player far into the campaign finds them, with the means to buy.
std::vector<GameStage> rooftopStages() {
    const Save rich = seasoned({{kPlumTokens, 400}, {kJade, 300}, {kSilk, 50}});
    // Restaurant 21 lies past the point where saveAt draws hard-mode progress at random, so a
    // stage that depends on that progress has to state kHardRestaurant itself in `extra`.
    const auto rooftop = [&](std::string name, Way way, Save extra = {}, Dates dates = kDates) {
        extra.insert(extra.end(), rich.begin(), rich.end());
        return GameStage{std::move(name), kRooftopRestaurant, 5, {}, std::move(extra), std::move(way), dates};
    };
    const Save secondRunOpen{{kHardRestaurant, 3}, {kNightRestaurant, 101}, {kNightLevel, 12}};
    Save lastPiece{{kHardRestaurant, 3}};
    for (const int puzzle : {0, 1, 2})
        lastPiece.insert(lastPiece.end(), {{kPuzzlePieces.at(puzzle), 8}, {kPuzzleProgress.at(puzzle), 900}});
    return {
        rooftop("the rooftop", through(kToRooftop)),
        rooftop("the rooftop with tonight's story", through(kToRooftop), {}, kEvenings),
        rooftop("the rooftop's exchange shop", through(then(kToRooftop, "Btn_Top_Id_0"))),
        rooftop("the rooftop's interior shop", through(then(kToRooftop, "Btn_Top_Id_1"))),
        rooftop("the rooftop's event heroes", through(then(kToRooftop, "Btn_Top_Id_2"))),
        rooftop("the rooftop's wardrobe", through(then(kToRooftop, "Btn_Top_Id_3"))),
        rooftop("the night market", through(kToNightMarket), {{kHardRestaurant, 3}}, kNightMarketDates),
        rooftop("the night market's main run", through(then(kToNightMarket, "Btn_Main.png")),
                {{kHardRestaurant, 3}, {kNightRestaurant, 101}}, kNightMarketDates),
        rooftop("the night market's second run", through(then(kToNightMarket, "Btn_GuiShi_Id_0")), secondRunOpen,
                kNightMarketDates),
        rooftop("the night market's collection book", through(then(kToNightMarket, "Btn_GuiShi_Id_1")),
                {{kCoins, 300000}, {kHardRestaurant, 3}}, kNightMarketDates),
        rooftop("the night market's puzzle, a piece short", through(kToNightMarket), lastPiece, kNightMarketDates),
    };
}

// The timed events' own screens, on their days.
std::vector<GameStage> eventStages() {
    // The dates are the event's own, because on a day without the button `through` would just pass
    // over it. Restaurant 6 is far enough for saveAt to have opened the home functions that it
    // knows by name; function 0 is added here.
    const auto atEvent = [](std::string name, std::string_view button, Save extra, Dates dates) {
        extra.push_back({kHomeFuncOpen.at(0), true});
        return GameStage{std::move(name), 6, 3, {}, seasoned(std::move(extra)), through({button}), dates};
    };
    return {
        atEvent("the story event", "Btn_Activity_Id_6", {{kActivityMoney.at(6), 400}}, kStoryEventDates),
        atEvent("the shrine", "Btn_Activity_Pray", {{kPlumTokens, 200}}, kStoryEventDates),
        atEvent("the event shop", "Btn_Activity_Coin", {{kActivityMoney.at(6), 2000}}, kStoryEventDates),
        atEvent("the clothing event", "Btn_Activity_Id_9", {{kActivityMoney.at(9), 400}}, kClothingEventDates),
        atEvent("the guest outfits' event", "Name_Limit", {{kSilk, 80}}, kClothingEventDates),
    };
}

// What a save from the cloud may hold, though nothing here sells it.
Save furnished(int interiorLevel) {
    Save save;
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) {
        save.emplace_back(kInteriorEquipped.at(restaurant), true);
        save.emplace_back(kInteriorLevel.at(restaurant), interiorLevel);
    }
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        // Counts back from the last item: level 1 chooses item kDecoItems - 1 and level 2 the one
        // before, so the two furnished stages look different. Level 0 would choose kDecoItems, one
        // past the items granted in the next line; the callers pass 1 and 2.
        save.emplace_back(kDecoChoice.at(kind), kDecoItems - interiorLevel);
        for (int item = 0; item < kDecoItems; ++item) save.emplace_back(kDecoOwned.at(kind, item), true);
    }
    for (int backdrop = 0; backdrop < 4; ++backdrop) save.emplace_back(kPuzzleFinished.at(backdrop), true);
    return save;
}

// The first restaurant of the campaign whose kitchen is not built yet, or the end of the campaign.
int firstWithoutKitchen() {
    // The search stops at the first gap, and a built restaurant beyond it does not count. With
    // kitchens in 0 to 4 and in 6 the answer is 5.
    int restaurant = 0;
    while (restaurant < kCampaignRestaurants && hasKitchen(restaurant)) ++restaurant;
    return restaurant;
}

// A bout's number picks from this list by remainder, so the list's length and order decide which
// stage a number means. Adding, removing or moving an entry gives other stages to numbers already
// in use. Fields left out at the end of an entry keep GameStage's defaults, such as the full list
// of dates.
std::vector<GameStage> makeStages() {
    // Both follow from the kitchens that exist, so the stages built on them move along when
    // another restaurant is finished. lastBuilt needs restaurant 0 to have its kitchen, or it
    // would be -1.
    const int closed = firstWithoutKitchen(), lastBuilt = closed - 1;
    std::vector<GameStage> stages{
        {.name = "an empty save", .consented = false},
        {"the upgrade lesson", 0, 1, {}, {{kRepairPending, true}, {kRepairStep, 0}}},
        {"a story due", 0, 2, {}, {{kStoryPending, true}, {kStoryId, 1}}},
        {"a kitchen lesson", 0, 4},
        {"a late kitchen lesson", 0, 11},
        {"the last repair", 0, 19, {}, {{kRepairPending, true}, {kRepairStep, 9}}},
        {"the first restaurant done", 0, 19, {}, {{kLevelOpen, false}}},
        {"free play about to open", 1, 1},
        {"the home lessons", 1, 2},
        {"the last kitchen done", lastBuilt, lastLevelOf(lastBuilt), {}, {{kLevelOpen, false}}},
        {"a restaurant without a kitchen", closed},
        {"hard mode begins", 10, 5, {}, {{kLastMainMode, toInt(Mode::HardCampaign)}}},
        {"hard mode's last level",
         11,
         0,
         {},
         {{kLastMainMode, toInt(Mode::HardCampaign)}, {kHardRestaurant, 10}, {kHardLevel, 29}}},
        {"hard free play", 11, 0, Difficulty::Hard},
        {"top free play", 11, 0, Difficulty::Top, {{kHardRestaurant, 11}}},
        {"free play past the closed restaurants",
         std::min(closed + 1, kCampaignRestaurants),
         0,
         {},
         {{kYsRestaurant, closed}, {kTzRestaurant, lastBuilt}}},
        {"furnished", 11, 0, {}, furnished(1)},
        {"furnished in style", 14, 20, Difficulty::Hard, furnished(2)},
        {"the campaign over", kCampaignRestaurants},
        {"a cloud copy to delete",
         3,
         4,
         {},
         kSeasoned,
         through({"Btn_Map_Id_5", "Name_LogIn_Delete"}, kDeleteCountdown),
         kDates,
         true,
         "a server without a copy"},
    };
    std::ranges::move(rooftopStages(), std::back_inserter(stages));
    std::ranges::move(eventStages(), std::back_inserter(stages));
    // Restaurant 0 has entries of its own above. hasKitchen is asked for each restaurant in turn,
    // so one beyond the first gap gets its two stages as well.
    for (int restaurant = 1; restaurant < kCampaignRestaurants; ++restaurant) {
        if (!hasKitchen(restaurant)) continue;
        stages.push_back({fmt::format("early in restaurant {}", restaurant), restaurant, 0});
        stages.push_back({fmt::format("late in restaurant {}", restaurant), restaurant, lastLevelOf(restaurant) - 2});
    }
    return stages;
}

// What a player has on arriving at the stage, with chance for all that is up to the player.
Save saveAt(const GameStage& stage, Dice& dice) {
    // Pairs compare by restaurant first and by level in a tie: a player at (2, 0) has reached (1,
    // 3), one at (1, 2) has not.
    const auto reached = [&](int restaurant, int level) {
        return std::pair(stage.restaurant, stage.level) >= std::pair(restaurant, level);
    };
    // The stage at (0, 0) is the one that fails this. Its empty save tells makeBout that nothing
    // has been played, so it gets neither a purse nor a cloud account.
    if (!reached(0, 1)) return {};
    // In the first restaurant the repair step follows the level: level 4 gives (4 + 1) / 2 = 2 and
    // level 19 gives 10. Later restaurants have the full count. A stage with a repair still
    // pending puts its own step over this one.
    Save save{{kPrivacyAccepted, true},
              {kRestaurant, stage.restaurant},
              {kLevel, stage.level},
              {kStoryPending, false},
              {kRepairStep, reached(1, 0) ? kRepairSteps : (stage.level + 1) / 2},
              {kLastDayOfYear, 0},
              {kFreeRevives, dice.below(2)},
              {kLessonPending.at(0), !reached(1, 3)},
              {kHomeFuncOpen.at(+HomeFunc::Rooftop), reached(1, 0)}};
    for (const int func : {HomeFunc::MoneyMode, HomeFunc::GuestOutfits, HomeFunc::Decoration})
        save.emplace_back(kHomeFuncOpen.at(func), reached(1, 2));
    for (const int func : {HomeFunc::Challenge, HomeFunc::Pets})
        save.emplace_back(kHomeFuncOpen.at(func), reached(3, 0));
    for (int kind = 0; kind < kDecoKinds; ++kind) save.emplace_back(kDecoOwned.at(kind, 0), reached(1, 0));
    for (const int mode : {0, 1}) save.emplace_back(kDifficulty.at(mode), toInt(stage.freePlay));

    // At least 1, because below(finished) picks from 0 to finished - 1 and needs something to pick
    // from; at most 11, so that the highest result is 10. A player in restaurant 6 gets 0 to 5,
    // one in restaurant 21 gets 0 to 10.
    const int finished = std::clamp(stage.restaurant, 1, kFirstHardModeRestaurant + 1);
    for (const Int<> key : {kYsRestaurant, kTzRestaurant}) save.emplace_back(key, dice.below(finished));
    if (reached(kFirstHardModeRestaurant, 0)) {
        save.emplace_back(kHardRestaurant, dice.below(finished));
        save.emplace_back(kHardLevel, dice.below(kHardLevels));
    }
    // The restaurant being played counts as upgraded from level 21 on. At (14, 20) restaurants 0
    // to 13 get upgrades; at (14, 21) number 14 joins them. The cap keeps the loop inside the
    // campaign.
    const int upgraded = std::min(stage.restaurant + (stage.level > 20), kCampaignRestaurants);
    for (int restaurant = 0; restaurant < upgraded; ++restaurant) {
        // One draw serves the whole restaurant: its foods and stations share the level.
        const int level = dice.below(kUpgradeLevels);
        for (int item = 0; item < kMaxStations; ++item)
            for (const Int<2> key : {kFoodLevel, kStationLevel}) save.emplace_back(key.at(restaurant, item), level);
    }
    return save;
}

struct Purse {
    int coins, vitality;
};
// The rich purse stands here twice and so takes two places of the four; the empty and the small
// one have one each.
constexpr Purse kPurses[] = {{0, 0}, {900, 2}, {5'000'000, 10}, {5'000'000, 10}};

// The shapes range from 4:3 at 1024 by 768 to 7:3 at 2520 by 1080, so layouts are tried both
// narrow and very wide.
constexpr Size kScreens[] = {{1560, 720}, {1280, 720}, {1024, 768}, {2520, 1080}};

// How the game's requests are answered throughout a bout. With cloudId, makeBout also gives the
// save an account; without it the save has none, unless the stage brings one.
struct Server {
    std::string_view name;
    bool cloudId;
    int status;  // below 0 it never answers
    std::string_view body;
    bool garbage = false;  // a new piece of it for every request, in place of the body
};
// GameStage::server refers to an entry by its name, so a new name has to be changed there too, or
// the stage falls back to a server drawn at random. The first entry must stay the one without a
// cloud id, since makeBout gives it to a save that was never played. Garbage holds two of the
// eight places, a quarter of the draws.
constexpr Server kServers[] = {
    {"no cloud id", false, 0},
    {"a server that refuses", true, 0},
    {"a server that never answers", true, -1},
    {"a server in trouble", true, 500, "<html>Sorry"},
    {"a newer version", true, 200, "CnAndroidVersions:9999;GameGood:1;"},
    {"a server without a copy", true, 200, "DeadFail"},
    {"a server that answers garbage", true, 200, {}, true},
    {"a server that answers garbage", true, 200, {}, true},
};

std::string entry(std::string_view key, std::string_view value) {
    return fmt::format("<int name=\"{}\" value=\"{}\" />", key, value);
}

// A copy of the save from the server, as far as the progress counter says, with a campaign anywhere in it.
std::string copyOfSave(Dice& dice, std::string_view counter) {
    // The spellings come from the save keys themselves, so the copy follows a key whose spelling
    // changes. The level runs from 0 to 39 without regard to the restaurant drawn beside it.
    return fmt::format("ReadSucceed<map>\n{}{}{}{}<boolean name=\"{}\" value=\"{}\" /></map>",
                       entry(kProgressCounter.spelling, counter),
                       entry(kRestaurant.spelling, std::to_string(dice.below(kCampaignRestaurants))),
                       entry(kLevel.spelling, std::to_string(dice.below(40))),
                       entry(kCoins.spelling, std::to_string(dice.below(1'000'000))), kStoryPending.spelling,
                       dice.below(2) ? "true" : "false");
}

// Bytes at random; the game's own answers (the cloud copy, "DeadFail", the info file) cut short, half-formed or with
// numbers beyond any range; and bodies near the most that the client takes.
std::string garbage(Dice& dice) {
    // One entry holds a null character and therefore states its length, 8 + 1 + 8 = 17; without it
    // the view would end at the first "DeadFail".
    constexpr std::string_view kForms[] = {
        "CnAndroidVersions:",
        "CnAndroidVersions:;",
        "CnAndroidVersions:99999999999999999999999;GameGood:-1;",
        "CnAndroidVersions:-2147483648;",
        "GameGood:;CnAndroidVersions",
        std::string_view("DeadFail\0DeadFail", 17),
        "ReadSucceed",
        "ReadSucceed<map>",
        "ReadSucceed<map></map",
        "ReadSucceed<map><int name=\"Int_Game_Data_Save_Inter\" value=\"99999999999999999999\" /></map>",
        "ReadSucceed<map><int name=\"Int_Game_Data_Save_Inter\" value=\"2147483647\" /><int "
        "name=\"Int_Game_Scene_Id\" value=\"-4\" /></map>",
        "ReadSucceed<map><int name=\"Int_Game_Data_Save_Inter\" value=\"2147483647\" /><boolean "
        "name=\"Bool_Play_Story\" value=\"maybe\" /></map>",
        "ReadSucceed<map><int name=\"Int_Game_Data_Save_Inter\" value=\"2147483647\" /><int name=\"",
        "<map><<<<>>><</map>ReadSucceed",
    };
    std::string body;
    // Cases 4 and 5 both fall to the default, so a third of the draws take one of the fixed forms.
    switch (dice.below(6)) {
        case 0:
            body.resize(dice.below(3000));
            for (char& byte : body) byte = static_cast<char>(dice.below(256));
            return body;
        case 1: {
            body = copyOfSave(dice, "2147483647");
            // The length drawn is at most size() - 1, so at least the closing bracket is lost, and
            // at 0 the whole body.
            return body.substr(0, dice.below(static_cast<int>(body.size())));
        }
        // Here the document stays whole, and its counter lies between 1 and 1073741824, so a save
        // with a lower counter meets a newer copy that can be read to the end.
        case 2: return copyOfSave(dice, std::to_string(1 + dice.below(1 << 30)));
        case 3: {
            // The loop stops before another piece would bring the body to kMaxAnswerBytes. With
            // "<" it ends exactly one byte below the limit, with the longer piece at most that
            // piece's length below it.
            const std::string_view piece = dice.below(2) ? "<" : "<int name=\"Int_Game_Money_Value\" value=\"1\" />";
            body = dice.below(2) ? "ReadSucceed<map>" : "CnAndroidVersions:";
            while (body.size() + piece.size() < Http::kMaxAnswerBytes) body += piece;
            return body;
        }
        default: return std::string(kForms[dice.below(static_cast<int>(std::size(kForms)))]);
    }
}

// Holds its own copy of the stage, and the views inside point at constants, so a Bout outlives the
// list that makeBout took the stage from.
struct Bout {
    GameStage stage;
    DriverOptions options;
    Server server;
    std::string description;
};

Bout makeBout(int number) {
    const auto stages = makeStages();
    // Refers into the local list, which lives until the return has copied the stage into the Bout.
    // If there were 60 stages, bouts 3, 63 and 123 would share stage 3 and differ by their seeds,
    // 4, 64 and 124.
    const GameStage& stage = stages[number % stages.size()];
    const auto seed = static_cast<std::uint32_t>(number) + 1;
    Dice dice(seed);
    const auto anyOf = [&](const auto& list) { return list[dice.below(static_cast<int>(std::size(list)))]; };

    // A braced list is evaluated from left to right, so saveAt draws first, then come language,
    // date and screen; moving a field changes what a number stands for. Names under .invalid are
    // reserved and do not resolve, which leaves the answers to the handler that runBout installs.
    DriverOptions options{.save = saveAt(stage, dice),
                          .language = dice.below(2),
                          .date = std::string(anyOf(stage.dates)),
                          .size = anyOf(kScreens),
                          .seed = seed,
                          .addresses = {"http://game.invalid", "http://stats.invalid", "http://info.invalid"}};
    const bool played = !options.save.empty();
    const Purse purse = played ? anyOf(kPurses) : Purse{};
    const auto named = std::ranges::find(kServers, stage.server, &Server::name);
    // A server named by the stage wins and costs no draw. Otherwise a played save draws one, and
    // an empty save takes the first.
    const Server server = named != std::end(kServers) ? *named : played ? anyOf(kServers) : kServers[0];
    if (played) options.save.insert(options.save.end(), {{kCoins, purse.coins}, {kVitality, purse.vitality}});
    if (server.cloudId) {
        options.save.insert(options.save.end(),
                            {{kUserId, std::string("monkey")}, {kAdultAccount, true}, {kDaysSinceCloudCheck, 3}});
    }
    // Added last because it repeats keys from above with values that the stage depends on: the
    // night market's collection book wants its 300000 coins whatever the purse, and a story due
    // sets kStoryPending to true where saveAt put false.
    std::ranges::copy(stage.extra, std::back_inserter(options.save));
    return {stage, options, server,
            fmt::format("bout {}: {}, {} coins, {}, language {}, {}x{}, {}", number, stage.name, purse.coins,
                        options.date, options.language, options.size.width, options.size.height, server.name)};
}

// The way home may pass the notice of a cloud copy just loaded, whose button ends the game, as it must.
void goHomeUnlessItEnds(Driver& game) {
    // A walk reports a quit by the same exception as a way that is stuck, and hasQuit tells the
    // two apart. After a quit runBout starts the game again; anything else goes on to the caller
    // and ends the bout.
    try {
        goHome(game);
    } catch (const DriverError&) {
        if (!game.hasQuit()) throw;
    }
}

void requireNothingMissing(const Driver& game) {
    // Files and keys go into one message, so a single failure shows both.
    const auto [files, keys] = game.missing();
    if (files.empty() && keys.empty()) return;
    throw DriverError(fmt::format("the pack lacks {} {}", fmt::join(files, " "), fmt::join(keys, " ")));
}

}  // namespace

// Builds the list in order to count it, so the result follows the restaurants that have kitchens.
int stageCount() { return static_cast<int>(makeStages().size()); }

// Uses the same makeBout as runBout but launches no game, so a failing number can be described
// cheaply and the text agrees with the bout.
std::string describeBout(int number) { return makeBout(number).description; }

void runBout(int number, int actions, MonkeyLog& log) {
    const Bout bout = makeBout(number);
    auto game = Driver::launched(bout.options);
    // A second set of dice from the same seed, for garbage answers alone. A lambda's captures are
    // const and the handler may be copied, so the dice sit behind a shared pointer: they can still
    // advance, and copies go on in one sequence.
    auto dice = std::make_shared<Dice>(bout.options.seed);
    game.http().answerWith([server = bout.server, dice](const HttpRequest&) -> std::optional<HttpResponse> {
        if (server.status < 0) return std::nullopt;
        return HttpResponse{server.status, server.garbage ? garbage(*dice) : std::string(server.body)};
    });
    // The handler has to be in place by now, as the touches from here on may send requests.
    // Without consent the game stays on the screen it opened with, and the monkey takes over
    // there.
    if (bout.stage.consented) game.start();
    if (bout.stage.way) bout.stage.way(game);

    // runMonkey takes a total to reach, not a number of further actions, and the log may already
    // hold earlier bouts. With 1000 logged and 600 asked for, the end is 1600 and the targets are
    // 1250, 1500 and 1600.
    for (const int end = log.actions + actions; log.actions < end;) {
        runMonkey(game, std::min(end, log.actions + kActionsBetweenWaysHome), log);
        if (!game.hasQuit()) {
            ++log.counts["way home from: " + game.scene()];
            goHomeUnlessItEnds(game);
        }
        requireNothingMissing(game);
        // Asked a second time, because the way home may have ended the game where the monkey did
        // not.
        if (game.hasQuit()) {
            ++log.counts["did: quit and start again"];
            game.restart();
        }
    }
    // Added to what is there, so a log that is passed to several bouts holds their sums.
    log.counts["host: videos asked for"] += game.host().events().videos;
    log.counts["host: requests sent"] += static_cast<int>(game.http().requests().size());
}
