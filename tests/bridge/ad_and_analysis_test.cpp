/*
 * Checks the calls between game and host from the game's side: which requests raise the wait
 * overlay, when a text from the host appears, and which user ids reach the store.
 */
#include "bridge/ad_and_analysis.h"

#include <gtest/gtest.h>

#include "tests/driver/driver.h"
#include "ui/wait_overlay.h"

namespace {

using namespace AdAndAnalysis;

TEST(Bridge, OnlyTheLoginsPutUpTheWaitOverlay) {
    auto game = Driver::loaded();
    for (const int kind : {1, 2, 3, 4, 5, 6, 99, 100}) {
        ChanneLoginGame(Java_Type_Enum{kind});
        EXPECT_EQ(game.has<PayShieldLayer>(), kind <= 2) << kind;
        // The wait outlasts the overlay's 5 seconds, so the next kind starts with a clear screen.
        game.wait(5.1);  // the login is answered too, with no start-up scene to hear it
    }
}

TEST(Bridge, TheHostsMessageShowsASecondLater) {
    auto game = Driver::loaded();
    ChanneLoginReturnString("Welcome back");
    EXPECT_FALSE(game.wait(0.9).showsWords("Welcome back"));
    EXPECT_TRUE(game.wait(0.4).showsWords("Welcome back"));
}

TEST(Bridge, AUserIdIsStoredHashedOrRefused) {
    const auto game = Driver::loaded();
    // The rows share one store and their order matters: the refused ids must leave the value of
    // the second row in place.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a/b", "a7e86136543b019d72468ceebf71fb8e"},
        {"mei.7", "mei.7"},
        {"", "mei.7"},
        {"x<Delete", "mei.7"},
        {"x>", "mei.7"},
        {"x\"", "mei.7"},
        {"x'", "mei.7"},
    };
    for (const auto& [id, stored] : cases) {
        SaveReturnUseIdString(id);
        EXPECT_EQ(store().getString("String_Use_Id"), stored) << id;
    }
}

}  // namespace
