/*
 * Answers requests by frame count: send() asks the server at once, and poll() counts the frames
 * down and hands the answer over at zero.
 */
#include "engine/net/scripted_http.h"

#include <utility>

#include "engine/runtime.h"

namespace engine {

void ScriptedHttp::send(HttpRequest request, Handler handler) {
    const std::optional<HttpResponse> answer = server_ && !request.url.empty() ? server_(request) : HttpResponse{};
    const int frames = answer ? 1 : kTimeoutSeconds * Runtime::kFramesPerSecond;
    waiting_.push_back({frames, answer.value_or(HttpResponse{}), std::move(handler)});
    requests_.push_back(std::move(request));
}

void ScriptedHttp::poll() {
    // Taken out first, so a request sent by a handler waits for the next poll().
    for (Waiting& request : std::exchange(waiting_, {})) {
        if (--request.frames > 0) {
            waiting_.push_back(std::move(request));
        } else if (request.handler) {
            request.handler(request.response);
        }
    }
}

}  // namespace engine
