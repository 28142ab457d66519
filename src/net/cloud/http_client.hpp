#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tw::cloud {

/// "HOST:PORT" or an address, as an address with a scheme and without a closing slash.
std::string BaseUrl(std::string address);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string bearer;  ///< The credential, if any.
    std::string body;
};

struct HttpAnswer {
    int status = 0;  ///< 0 when no complete answer came.
    std::string body;
    std::string error;  ///< Empty exactly when the status is 2xx.

    bool Ok() const { return error.empty(); }
};

/// HTTP for a frame loop: nothing but Wait blocks, and answers come out of Poll only.
/// Certificates are verified and redirections are not followed.
class HttpClient {
public:
    using Done = std::function<void(const HttpAnswer&)>;

    struct Settings {
        std::chrono::milliseconds timeout{8000};  ///< From Send to the answer, queueing included.
        int connections = 6;                      ///< With 1, requests are served in the order sent.
    };

    explicit HttpClient(Settings settings);
    ~HttpClient();

    void Send(HttpRequest request, Done done);

    /// Ends a request that cannot be sent, at the next Poll like any other.
    void Fail(std::string error, Done done);

    /// Moves the transfers on and hands out the answers that are complete, oldest request first.
    void Poll();

    /// Whether a request has yet to be answered by Poll.
    bool Busy() const;

    /// Blocks until the next Poll will answer every request, or for `atMost`.
    void Wait(std::chrono::milliseconds atMost);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tw::cloud
