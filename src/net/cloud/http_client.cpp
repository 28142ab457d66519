#include "net/cloud/http_client.hpp"

#include <algorithm>
#include <list>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "net/cloud/names.hpp"

namespace tw::cloud {
namespace {

using Clock = std::chrono::steady_clock;

/// Each round moves one buffer of each transfer; the bound keeps a frame short.
constexpr int kMaxRoundsPerPoll = 8;
constexpr int kWaitSliceMs = 20;
constexpr std::size_t kMaxReasonLength = 120;

template <auto Free>
struct Freed {
    void operator()(auto* pointer) const { Free(pointer); }
};

struct Transfer {
    HttpRequest request;
    HttpClient::Done done;
    Clock::time_point deadline;
    HttpAnswer answer;
    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Freed<curl_easy_cleanup>> easy;  ///< Empty once the transfer has ended.
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxObjectBytes) return 0;
    body.append(bytes, count);
    return count;
}

void AddHeader(Transfer& transfer, const std::string& line) {
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
}

void Configure(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.answer.body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        AddHeader(transfer, "Content-Type: application/octet-stream");
        AddHeader(transfer, "Expect:");
    }
    if (!request.bearer.empty()) AddHeader(transfer, "Authorization: Bearer " + request.bearer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
}

/// A refusal's text may reach the log or a dialog, so only a short printable part of it is kept.
std::string DescribeRefusal(const HttpAnswer& answer) {
    std::string reason = answer.body.substr(0, kMaxReasonLength);
    std::erase_if(reason, [](unsigned char c) { return c < ' ' || c > '~'; });
    return fmt::format("HTTP {} {}", answer.status, reason);
}

}  // namespace

std::string BaseUrl(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address.empty() || address.find("://") != std::string::npos ? address : "http://" + address;
}

struct HttpClient::State {
    Settings settings;
    std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> multi;
    std::list<Transfer> transfers;

    int Running() const {
        return static_cast<int>(std::ranges::count_if(transfers, [](auto& t) { return t.easy != nullptr; }));
    }

    void End(Transfer& transfer, CURLcode outcome) {
        HttpAnswer& answer = transfer.answer;
        if (outcome == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            answer.status = static_cast<int>(status);
            if (status / 100 != 2) answer.error = DescribeRefusal(answer);
        } else {
            answer = {.error = curl_easy_strerror(outcome)};
        }
        curl_multi_remove_handle(multi.get(), transfer.easy.get());
        transfer.easy.reset();
    }

    void Advance() {
        int ignored = 0;
        curl_multi_perform(multi.get(), &ignored);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &ignored)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            End(*static_cast<Transfer*>(transfer), message->data.result);
        }
        // The library's own time-out does not count the wait for a free connection.
        const Clock::time_point now = Clock::now();
        for (Transfer& transfer : transfers) {
            if (transfer.easy && now >= transfer.deadline) End(transfer, CURLE_OPERATION_TIMEDOUT);
        }
    }

    bool AwaitActivity(int milliseconds) {
        int ready = 0;
        curl_multi_poll(multi.get(), nullptr, 0, milliseconds, &ready);
        return ready > 0;
    }
};

HttpClient::HttpClient(Settings settings) : state_(std::make_unique<State>()) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    state_->settings = settings;
    state_->multi.reset(curl_multi_init());
    if (started != CURLE_OK || !state_->multi) throw std::runtime_error("Cannot start the HTTP client");
    curl_multi_setopt(state_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, long{settings.connections});
}

HttpClient::~HttpClient() {
    for (Transfer& transfer : state_->transfers) {
        if (transfer.easy) state_->End(transfer, CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpClient::Send(HttpRequest request, Done done) {
    CURL* easy = curl_easy_init();
    if (!easy) return Fail("Cannot start a request", std::move(done));
    Transfer& transfer =
        state_->transfers.emplace_back(Transfer{.request = std::move(request),
                                                .done = std::move(done),
                                                .deadline = Clock::now() + state_->settings.timeout});
    transfer.easy.reset(easy);
    Configure(transfer);
    curl_multi_add_handle(state_->multi.get(), easy);
}

void HttpClient::Fail(std::string error, Done done) {
    state_->transfers.push_back({.done = std::move(done), .answer = {.error = std::move(error)}});
}

void HttpClient::Poll() {
    for (int round = 0; round < kMaxRoundsPerPoll && state_->Running() > 0; ++round) {
        state_->Advance();
        if (!state_->AwaitActivity(0)) break;
    }
    // Requests that the answers give rise to wait for the next poll.
    std::list<Transfer>& transfers = state_->transfers;
    for (int due = static_cast<int>(transfers.size()) - state_->Running(); due > 0; --due) {
        const auto ended = std::ranges::find_if(transfers, [](const Transfer& t) { return !t.easy; });
        const Transfer transfer = std::move(*ended);
        transfers.erase(ended);
        if (transfer.done) transfer.done(transfer.answer);
    }
}

bool HttpClient::Busy() const {
    return !state_->transfers.empty();
}

void HttpClient::Wait(std::chrono::milliseconds atMost) {
    const Clock::time_point end = Clock::now() + atMost;
    while (state_->Running() > 0) {
        state_->Advance();
        if (state_->Running() == 0 || Clock::now() >= end) return;
        state_->AwaitActivity(kWaitSliceMs);
    }
}

}  // namespace tw::cloud
