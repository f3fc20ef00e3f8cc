// HTTP requests that never hold up a frame. Each gets exactly one answer, on a later frame, and none is retried.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;                   // http or https; any other, or an empty one, fails on the next frame
    std::vector<std::string> headers;  // whole lines: "Content-Type: text/plain"
    std::string body;
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came: no connection, the time-out, or too many bytes
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    static constexpr int kTimeoutSeconds = 10;
    static constexpr std::size_t kMaxAnswerBytes = 4 << 20;

    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // The handler may be empty. It may outlive its sender, so it keeps nodes in handles.
    virtual void send(HttpRequest request, Handler handler) = 0;
    virtual void poll() = 0;       // once a frame: calls the handlers of finished requests
    virtual void cancelAll() = 0;  // their handlers are never called
};

Http& http();

}  // namespace engine
