#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw {

/// A TCP connection that sends whatever it is told, as a stranger's program would, from any address of
/// 127.0.0.0/8 to a server on 127.0.0.1.
class RawConnection {
public:
    using Wait = std::chrono::milliseconds;

    explicit RawConnection(std::uint16_t port, const std::string& from = "127.0.0.1")
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in own{.sin_family = AF_INET};
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("Cannot connect from " + from);
        }
    }
    RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() {
        if (socket_ >= 0) close(socket_);
    }

    /// False once the server has hung up.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What arrives within `wait`, up to the end of the first answer's head or of the connection.
    std::string Head(Wait wait) {
        std::string seen;
        while (seen.find("\r\n\r\n") == std::string::npos && Readable(wait)) {
            char bytes[4096];
            const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            seen.append(bytes, static_cast<std::size_t>(got));
        }
        return seen;
    }

    /// The status of the first answer within `wait`, or 0.
    int Status(Wait wait) {
        const std::string head = Head(wait);
        return head.starts_with("HTTP/1.1 ") ? std::stoi(head.substr(9, 3)) : 0;
    }

    /// What has arrived, waiting up to `wait` for anything at all; empty once the server has hung up.
    std::string Some(Wait wait) {
        char bytes[65536];
        const ssize_t got = Readable(wait) ? recv(socket_, bytes, sizeof bytes, 0) : 0;
        return got > 0 ? std::string(bytes, static_cast<std::size_t>(got)) : std::string();
    }

    /// Whether the server hangs up within `wait`; anything it sends first is dropped.
    bool HungUp(Wait wait) {
        char bytes[4096];
        while (Readable(wait)) {
            if (recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
        }
        return false;
    }

private:
    bool Readable(Wait wait) const {
        pollfd end{socket_, POLLIN, 0};
        return poll(&end, 1, static_cast<int>(wait.count())) > 0;
    }

    int socket_;
};

}  // namespace tw
