// The real HTTP client. Certificates are verified.
#pragma once

#include <memory>

#include "engine/net/http.h"

namespace engine {

class CurlHttp : public Http {
public:
    explicit CurlHttp(double timeoutSeconds = kTimeoutSeconds);
    ~CurlHttp() override;

    void send(HttpRequest request, Handler handler) override;
    void poll() override;
    void cancelAll() override;

    // Waits for the answer, for callers that have no frames to keep up.
    HttpResponse fetch(HttpRequest request);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
