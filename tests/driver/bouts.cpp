#include "tests/driver/bouts.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/progress.h"
#include "data/save_keys.h"
#include "data/sizes.h"
#include "play/kitchen.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

using namespace engine;
using namespace SaveKey;

namespace {

constexpr int kActionsBetweenWaysHome = 250;
constexpr int kFirstHardModeRestaurant = 10;

using Save = std::vector<SavedValue>;

struct GameStage {
    std::string name;
    int restaurant = 0, level = 0;
    Difficulty freePlay = Difficulty::Normal;
    Save extra;
};

// What a save from the cloud may hold, though nothing here sells it.
Save furnished(int interiorLevel) {
    Save save;
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) {
        save.emplace_back(kInteriorEquipped.at(restaurant), true);
        save.emplace_back(kInteriorLevel.at(restaurant), interiorLevel);
    }
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        save.emplace_back(kDecoChoice.at(kind), kDecoItems - interiorLevel);
        for (int item = 0; item < kDecoItems; ++item) save.emplace_back(kDecoOwned.at(kind, item), true);
    }
    for (int backdrop = 0; backdrop < 4; ++backdrop) save.emplace_back(kPuzzleFinished.at(backdrop), true);
    return save;
}

// The first restaurant of the campaign whose kitchen is not built yet, or the end of the campaign.
int firstWithoutKitchen() {
    int restaurant = 0;
    while (restaurant < kCampaignRestaurants && hasKitchen(restaurant)) ++restaurant;
    return restaurant;
}

std::vector<GameStage> makeStages() {
    const int closed = firstWithoutKitchen(), lastBuilt = closed - 1;
    std::vector<GameStage> stages{
        {"an empty save"},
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
    };
    for (int restaurant = 1; restaurant < kCampaignRestaurants; ++restaurant) {
        if (!hasKitchen(restaurant)) continue;
        stages.push_back({fmt::format("early in restaurant {}", restaurant), restaurant, 0});
        stages.push_back({fmt::format("late in restaurant {}", restaurant), restaurant, lastLevelOf(restaurant) - 2});
    }
    return stages;
}

// What a player has on arriving at the stage, with chance for all that is up to the player.
Save saveAt(const GameStage& stage, Dice& dice) {
    const auto reached = [&](int restaurant, int level) {
        return std::pair(stage.restaurant, stage.level) >= std::pair(restaurant, level);
    };
    if (!reached(0, 1)) return {};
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

    const int finished = std::clamp(stage.restaurant, 1, kFirstHardModeRestaurant + 1);
    for (const Int<> key : {kYsRestaurant, kTzRestaurant}) save.emplace_back(key, dice.below(finished));
    if (reached(kFirstHardModeRestaurant, 0)) {
        save.emplace_back(kHardRestaurant, dice.below(finished));
        save.emplace_back(kHardLevel, dice.below(kHardLevels));
    }
    const int upgraded = std::min(stage.restaurant + (stage.level > 20), kCampaignRestaurants);
    for (int restaurant = 0; restaurant < upgraded; ++restaurant) {
        const int level = dice.below(kUpgradeLevels);
        for (int item = 0; item < kMaxStations; ++item)
            for (const Int<2> key : {kFoodLevel, kStationLevel}) save.emplace_back(key.at(restaurant, item), level);
    }
    return save;
}

struct Purse {
    int coins, vitality;
};
constexpr Purse kPurses[] = {{0, 0}, {900, 2}, {5'000'000, 10}, {5'000'000, 10}};

// The timed events of 2026 by day and night, the last minutes of two of them, and a day without any.
constexpr std::string_view kDates[] = {"2026-01-22T21:00:00", "2026-02-17T12:00:00", "2026-04-20T03:00:00",
                                       "2026-05-14T23:55:00", "2026-06-01T19:00:00", "2026-06-14T23:55:00",
                                       "2026-07-20T10:00:00", "2027-03-04T12:00:00"};
constexpr Size kScreens[] = {{1560, 720}, {1280, 720}, {1024, 768}, {2520, 1080}};

struct Server {
    std::string_view name;
    bool cloudId;
    int status;  // below 0 it never answers
    std::string_view body;
};
constexpr Server kServers[] = {
    {"no cloud id", false, 0},
    {"a server that refuses", true, 0},
    {"a server that never answers", true, -1},
    {"a server in trouble", true, 500, "<html>Sorry"},
    {"a newer version", true, 200, "CnAndroidVersions:9999;GameGood:1;"},
};

struct Bout {
    DriverOptions options;
    Server server;
    std::string description;
};

Bout makeBout(int number) {
    const auto stages = makeStages();
    const GameStage& stage = stages[number % stages.size()];
    const auto seed = static_cast<std::uint32_t>(number) + 1;
    Dice dice(seed);
    const auto anyOf = [&](const auto& list) { return list[dice.below(static_cast<int>(std::size(list)))]; };

    DriverOptions options{.save = saveAt(stage, dice),
                          .language = dice.below(2),
                          .date = std::string(anyOf(kDates)),
                          .size = anyOf(kScreens),
                          .seed = seed,
                          .addresses = {"http://game.invalid", "http://stats.invalid", "http://info.invalid"}};
    const bool played = !options.save.empty();
    const Purse purse = played ? anyOf(kPurses) : Purse{};
    const Server server = played ? anyOf(kServers) : kServers[0];
    if (played) options.save.insert(options.save.end(), {{kCoins, purse.coins}, {kVitality, purse.vitality}});
    if (server.cloudId) {
        options.save.insert(options.save.end(),
                            {{kUserId, std::string("monkey")}, {kAdultAccount, true}, {kDaysSinceCloudCheck, 3}});
    }
    std::ranges::copy(stage.extra, std::back_inserter(options.save));
    return {options, server,
            fmt::format("bout {}: {}, {} coins, {}, language {}, {}x{}, {}", number, stage.name, purse.coins,
                        options.date, options.language, options.size.width, options.size.height, server.name)};
}

void requireNothingMissing(const Driver& game) {
    const auto [files, keys] = game.missing();
    if (files.empty() && keys.empty()) return;
    throw DriverError(fmt::format("the pack lacks {} {}", fmt::join(files, " "), fmt::join(keys, " ")));
}

}  // namespace

int stageCount() { return static_cast<int>(makeStages().size()); }

std::string describeBout(int number) { return makeBout(number).description; }

void runBout(int number, int actions, MonkeyLog& log) {
    const Bout bout = makeBout(number);
    auto game = Driver::launched(bout.options);
    game.http().answerWith([server = bout.server](const HttpRequest&) -> std::optional<HttpResponse> {
        if (server.status < 0) return std::nullopt;
        return HttpResponse{server.status, std::string(server.body)};
    });
    game.start();
    for (const int end = log.actions + actions; log.actions < end;) {
        runMonkey(game, std::min(end, log.actions + kActionsBetweenWaysHome), log);
        ++log.counts[game.hasQuit() ? "did: quit and start again" : "way home from: " + game.scene()];
        if (!game.hasQuit()) goHome(game);
        requireNothingMissing(game);
        if (game.hasQuit()) game.restart();
    }
    log.counts["host: videos asked for"] += game.host().events().videos;
    log.counts["host: requests sent"] += static_cast<int>(game.http().requests().size());
}
