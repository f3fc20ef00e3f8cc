/*
 * Sends requests from the curl client to a small server on the same machine. A request that gets
 * no usable answer yields status 0 and an empty body, while an HTTP error keeps its status. fetch
 * waits for the answer; send hands it to a handler during a later poll.
 */
#include "engine/net/curl_http.h"

#include <gtest/gtest.h>

#include <future>

#include "tests/support/loopback_server.h"

namespace {

using namespace engine;

TEST(CurlHttp, PostsAndGetsOverARealConnection) {
    LoopbackServer server([](const auto& request) {
        return request.path == "/gone" ? HttpResponse{404, "no"} : HttpResponse{200, "got " + request.body};
    });
    CurlHttp client;
    const HttpResponse answer = client.fetch(
        {.method = HttpRequest::Method::Post, .url = server.url(), .headers = {"Content-Type: a/b"}, .body = "<map>"});
    EXPECT_TRUE(answer.succeeded());
    EXPECT_EQ(answer.body, "got <map>");
    EXPECT_FALSE(client.fetch({.url = server.url() + "/gone"}).succeeded());

    const auto seen = server.requests();
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method + " " + seen[0].contentType, "POST a/b");
    EXPECT_EQ(seen[1].method, "GET");
}

TEST(CurlHttp, OversizedAnswersDeadPortsAndOtherProtocolsFail) {
    // One byte over the limit: the answer must fail as a whole, not come back cut short with its
    // 200.
    LoopbackServer server([](const auto&) { return HttpResponse{200, std::string(Http::kMaxAnswerBytes + 1, 'x')}; });
    CurlHttp client;
    const std::string urls[] = {server.url(), "http://127.0.0.1:1", "file:///etc/passwd", "not a url"};
    for (const std::string& url : urls) {
        const HttpResponse answer = client.fetch({.url = url});
        EXPECT_EQ(answer.status, 0) << url;
        EXPECT_TRUE(answer.body.empty()) << url;
    }
}

TEST(CurlHttp, SilentServerTimesOut) {
    std::promise<void> testIsOver;
    // A shared future can be copied along with the handler that captures it.
    LoopbackServer server([over = testIsOver.get_future().share()](const auto&) {
        over.wait();
        return HttpResponse{200};
    });
    EXPECT_EQ(CurlHttp(0.2).fetch({.url = server.url()}).status, 0);
    // Lets the handler return; it would otherwise still be waiting when the server is destroyed.
    testIsOver.set_value();
}

TEST(CurlHttp, EmptyAddressFailsOnTheNextFrameAndAHandlerMaySendAgain) {
    CurlHttp client;
    int failures = 0;
    Http::Handler again = [&](const HttpResponse& answer) {
        failures += !answer.succeeded();
        // Sent from inside poll, this request waits for the next one. Were it handled in the same
        // poll, the loop would never end; cancelAll then drops it, so the count stays at 1.
        client.send({}, again);
    };
    client.send({}, again);
    EXPECT_EQ(failures, 0);
    client.poll();
    EXPECT_EQ(failures, 1);
    client.cancelAll();
    client.poll();
    EXPECT_EQ(failures, 1);
}

}  // namespace
