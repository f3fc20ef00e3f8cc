// A real HTTP server on this machine, for as long as a test holds it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

class LoopbackServer {
public:
    struct Request {
        std::string method, path, contentType, body;
    };
    // Runs on the server's thread.
    using Handler = std::function<engine::HttpResponse(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string url() const;  // without a closing slash
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
