/*
 * Runs HTTP requests on libcurl's multi interface. send() puts a Transfer in the list and joins it
 * to the shared multi handle; each poll() moves the transfers on, marks those that ended and calls
 * their handlers. curl holds pointers into a Transfer, so it must stay at one address from sending
 * to destruction, which the std::list provides. fetch() drives the same poll() in a loop.
 */
#include "engine/net/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <optional>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

// One request, from sending until its handler is called.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Http::Handler handler, long timeoutMilliseconds)
        : handler(std::move(handler)), multi_(multi), request_(std::move(request)) {
        if (!request_.url.empty()) easy_ = curl_easy_init();
        if (easy_) configure(timeoutMilliseconds);
        // A request that cannot start counts as finished at once, so the next poll() answers it
        // with status 0.
        finished = !easy_ || curl_multi_add_handle(multi_, easy_) != CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    static void finish(CURL* easy, CURLcode result) {
        Transfer* transfer = nullptr;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->response.status = static_cast<int>(status);
        // A partial body is thrown away with the status. A 404 is no such failure: curl reports
        // CURLE_OK, and status and body are kept.
        if (result != CURLE_OK) transfer->response = {};
        transfer->finished = true;
    }

    Http::Handler handler;
    HttpResponse response;
    bool finished = false;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* body) {
        auto& text = *static_cast<std::string*>(body);
        // Taking fewer bytes than offered makes curl abort the transfer, which finish() turns into
        // an empty answer. An answer of exactly 4 << 20 = 4,194,304 bytes still passes.
        if (text.size() + count > Http::kMaxAnswerBytes) return 0;
        text.append(bytes, count);
        return count;
    }

    void configure(long timeoutMilliseconds) {
        for (const std::string& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response.body);
        if (request_.method == HttpRequest::Method::Post) {
            // The size is given so that a zero byte in the body does not end it. curl does not
            // copy the body, so request_ must keep it until the transfer is over.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
        } else {
            // A redirected POST would lose its body and still look like a success.
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    CURLM* multi_;
    HttpRequest request_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

}  // namespace

struct CurlHttp::State {
    long timeoutMilliseconds;
    CURLM* multi;
    std::list<Transfer> transfers;
};

CurlHttp::CurlHttp(double timeoutSeconds) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state_ = std::make_unique<State>(static_cast<long>(timeoutSeconds * 1000), curl_multi_init());
}

CurlHttp::~CurlHttp() {
    // Transfers detach from the multi handle as they are destroyed, so they go before it.
    state_->transfers.clear();
    curl_multi_cleanup(state_->multi);
    curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, Handler handler) {
    state_->transfers.emplace_back(state_->multi, std::move(request), std::move(handler), state_->timeoutMilliseconds);
}

void CurlHttp::poll() {
    if (state_->transfers.empty()) return;
    int left = 0;
    curl_multi_perform(state_->multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(state_->multi, &left))
        if (message->msg == CURLMSG_DONE) Transfer::finish(message->easy_handle, message->data.result);

    // Handlers may send, so the finished transfers leave the list first.
    std::list<Transfer> finished;
    // splice() relinks the element without moving the Transfer, so curl's pointers stay good. The
    // iterator steps on first, as the spliced element then belongs to the other list.
    for (auto next = state_->transfers.begin(); next != state_->transfers.end();) {
        const auto transfer = next++;
        if (transfer->finished) finished.splice(finished.end(), state_->transfers, transfer);
    }
    for (const Transfer& transfer : finished)
        if (transfer.handler) transfer.handler(transfer.response);
}

void CurlHttp::cancelAll() { state_->transfers.clear(); }

HttpResponse CurlHttp::fetch(HttpRequest request) {
    constexpr int kNapMilliseconds = 50;
    std::optional<HttpResponse> answer;
    send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    // This poll() also calls the handlers of other requests that finish meanwhile. The wait ends
    // on socket activity or after 50 milliseconds.
    for (poll(); !answer; poll()) curl_multi_poll(state_->multi, nullptr, 0, kNapMilliseconds, nullptr);
    return *answer;
}

}  // namespace engine
