#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "service/http/message.hpp"

struct MHD_Daemon;

namespace tw::service {

/// Serves HTTP on threads of its own, from its construction to its destruction.
class HttpServer {
public:
    struct Settings {
        std::string host;
        std::uint16_t port = 0;  ///< 0 lets the system choose.
        unsigned threads = 1;
        unsigned connectionsPerAddress = 0;  ///< 0 means no bound, as there is none behind a proxy.
        bool behindProxy = false;            ///< Take the sender's address from X-Forwarded-For.
        /// The largest body that a request with this head may carry.
        std::function<std::size_t(const Request&)> maxBodyBytes;
        /// Called on any of the threads. It must not throw.
        std::function<Response(const Request&)> handle;
    };

    /// Throws std::runtime_error when it cannot listen.
    explicit HttpServer(Settings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const;

private:
    Settings settings_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace tw::service
