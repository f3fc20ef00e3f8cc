/*
 * Holds two prompts that build their content only once a delay has passed. Accepting either calls
 * the bridge; the update prompt then quits the game, while the rating prompt just closes.
 */
#include "home/store_prompts.h"

#include "bridge/ad_and_analysis.h"
#include "data/player_records.h"
#include "home/appear_after.h"

namespace {

constexpr Point kBelowCentre{0, -20};

}  // namespace

UI_Layer_GoShop::UI_Layer_GoShop(double delaySeconds) {
    appearAfter(this, delaySeconds, [this] { CreateInitGoodLayer(); });
}

void UI_Layer_GoShop::CreateInitGoodLayer() {
    openPrompt(Crest::Lantern, kBelowCentre);
    addLine("Hint_GameShop", 30);
    addChoice("Name_GoTo_Yes", [] {
        AdAndAnalysis::CommentShopGoUpdata();
        stage().quit();
    });
    // Cleared as soon as the prompt shows, whatever the player then chooses.
    DataServerData.NewerVersion = false;
}

MapGoodLayer::MapGoodLayer() {
    appearAfter(this, 1, [this] { CreateInitGoodLayer(); });
}

void MapGoodLayer::CreateInitGoodLayer() {
    openPrompt(Crest::Lantern, kBelowCentre);
    addLine("Hint_GoodGame", 32, 220);
    addLine("Hint_GoodGame2", 30, 170);
    addChoice("Name_Good_Yes", [this] {
        AdAndAnalysis::CommentGoodGame();
        close();
    });
}
