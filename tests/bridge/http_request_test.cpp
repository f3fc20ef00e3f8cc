/*
 * Posts two level results to a local server and compares the exact text that arrives, since the
 * receiver gets the numbers in this fixed order and form.
 */
#include "bridge/http_request.h"

#include <gtest/gtest.h>

#include "tests/driver/driver.h"
#include "tests/support/loopback_server.h"

// The cloud save is tested through its dialog, and the info file through start-up.
TEST(Statistics, ALevelsResultIsPostedAsOneLine) {
    const LoopbackServer server([](const auto&) { return engine::HttpResponse{200}; });
    auto game = Driver::loaded({.addresses = {.statistics = server.url()}});
    // Both results go out before one step. The second has scene 0 and a loss, to show that zeros
    // are written and not left out.
    HttpRequestFunc::DataGameState(3, 7, true);
    HttpRequestFunc::DataGameState(0, 19, false);
    game.step();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].body,
              "<SceneID>3</SceneID><LevelID>7</LevelID><BoolWin>1</BoolWin><GameDataStat>TapTap</GameDataStat>");
    EXPECT_EQ(requests[1].body,
              "<SceneID>0</SceneID><LevelID>19</LevelID><BoolWin>0</BoolWin><GameDataStat>TapTap</GameDataStat>");
}
