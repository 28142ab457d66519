#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

/// Passes TCP connections on a loopback port straight to a server's: beside a UdpRelay on the same
/// port number, games reach the service's HTTP side unharmed while their rooms go over the bad line.
/// It can also drop a few connections on the way, as a bad line does.
class TcpPassage {
public:
    /// On a port of the system's choosing.
    explicit TcpPassage(std::uint16_t serverPort) : TcpPassage(0, serverPort) {}

    TcpPassage(std::uint16_t port, std::uint16_t serverPort) : serverPort_(serverPort) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const sockaddr_in address = Loopback(port);
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 64) != 0) {
            throw std::runtime_error("the passage has no socket");
        }
        thread_ = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    ~TcpPassage() {
        thread_ = {};
        close(listener_);
    }

    std::uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// Cuts the next `times` connections whose client sends `text`, as it comes, before it reaches the
    /// server.
    void Cut(std::string text, int times) {
        const std::scoped_lock lock(cutMutex_);
        cutText_ = std::move(text);
        cutsLeft_ = times;
    }

    /// Takes `text` out of what clients send, so that the server never sees it. Each request must come in
    /// one piece for that, as a short one does.
    void Strip(std::string text) {
        const std::scoped_lock lock(cutMutex_);
        stripText_ = std::move(text);
    }

private:
    static sockaddr_in Loopback(std::uint16_t port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    void Accept(const std::stop_token& stop) {
        std::list<std::jthread> pipes;
        while (!stop.stop_requested()) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 10) <= 0) continue;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = Loopback(serverPort_);
            if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                close(client);
                close(server);
                continue;
            }
            pipes.emplace_back(
                [this, client, server](const std::stop_token& pipeStop) { Pump(pipeStop, client, server); });
        }
    }

    static bool SendAll(int socket, const char* bytes, std::size_t count) {
        while (count > 0) {
            const auto sent = send(socket, bytes, count, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes += sent;
            count -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    bool Cuts(std::string_view sent) {
        const std::scoped_lock lock(cutMutex_);
        if (cutsLeft_ == 0 || sent.find(cutText_) == std::string_view::npos) return false;
        --cutsLeft_;
        return true;
    }

    void StripFrom(std::string& sent) {
        const std::scoped_lock lock(cutMutex_);
        if (stripText_.empty()) return;
        for (auto at = sent.find(stripText_); at != std::string::npos; at = sent.find(stripText_, at)) {
            sent.erase(at, stripText_.size());
        }
    }

    void Pump(const std::stop_token& stop, int a, int b) {
        char buffer[16384];
        for (bool open = true; open && !stop.stop_requested();) {
            pollfd ends[] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
            if (poll(ends, 2, 10) <= 0) continue;
            for (int i = 0; i < 2 && open; ++i) {
                if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const auto count = read(ends[i].fd, buffer, sizeof buffer);
                std::string sent(buffer, count > 0 ? static_cast<std::size_t>(count) : 0);
                const bool isCut = count > 0 && i == 0 && Cuts(sent);
                if (i == 0) StripFrom(sent);
                open = count > 0 && !isCut && SendAll(ends[1 - i].fd, sent.data(), sent.size());
            }
        }
        close(a);
        close(b);
    }

    std::uint16_t serverPort_;
    std::mutex cutMutex_;
    std::string cutText_, stripText_;
    int cutsLeft_ = 0;
    int listener_ = -1;
    std::jthread thread_;
};

}  // namespace tw::test
