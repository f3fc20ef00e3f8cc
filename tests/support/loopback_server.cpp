/*
 * Answers GET and POST on every path from a thread of its own. Each request is first recorded
 * under a mutex, then passed to the test's handler, whose status and body go back as plain text.
 * The constructor returns only once the server runs, and the destructor stops it before it joins
 * the thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

struct LoopbackServer::State {
    httplib::Server server;
    int port;
    std::thread thread;
    std::mutex mutex;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
    const auto answer = [this, handler](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.path, in.get_header_value("Content-Type"), in.body};
        {
            // The lock ends before the handler runs, so a handler may call `requests()` itself
            // without a deadlock.
            const std::lock_guard lock(state_->mutex);
            state_->requests.push_back(request);
        }
        const engine::HttpResponse response = handler(request);
        out.status = response.status;
        out.set_content(response.body, "text/plain");
    };
    // An open connection would hold up the server's end.
    state_->server.set_keep_alive_max_count(1).Get(".*", answer).Post(".*", answer);
    // The system picks a free port, so several servers can run side by side.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("Cannot open a loopback port");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}
