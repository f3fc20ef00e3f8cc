// HTTP for tests: it keeps what was sent, and a function plays the server.
#pragma once

#include <optional>

#include "engine/net/http.h"

namespace engine {

class ScriptedHttp : public Http {
public:
    // Giving nothing leaves the request to time out, after ten seconds' worth of frames.
    using Server = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    // Until there is a server, every request fails on the next frame.
    void answerWith(Server server) { server_ = std::move(server); }
    const std::vector<HttpRequest>& requests() const { return requests_; }

    void send(HttpRequest request, Handler handler) override;
    void poll() override;
    void cancelAll() override { waiting_.clear(); }

private:
    struct Waiting {
        int frames;
        HttpResponse response;
        Handler handler;
    };

    Server server_;
    std::vector<HttpRequest> requests_;
    std::vector<Waiting> waiting_;
};

}  // namespace engine
