#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

/// Passes TCP connections on a loopback port straight to a server's: beside a UdpRelay on the same
/// port number, games reach the service's HTTP side unharmed while their rooms go over the bad line.
class TcpPassage {
public:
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
                [client, server](const std::stop_token& pipeStop) { Pump(pipeStop, client, server); });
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

    static void Pump(const std::stop_token& stop, int a, int b) {
        char buffer[16384];
        for (bool open = true; open && !stop.stop_requested();) {
            pollfd ends[] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
            if (poll(ends, 2, 10) <= 0) continue;
            for (int i = 0; i < 2 && open; ++i) {
                if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const auto count = read(ends[i].fd, buffer, sizeof buffer);
                open = count > 0 && SendAll(ends[1 - i].fd, buffer, static_cast<std::size_t>(count));
            }
        }
        close(a);
        close(b);
    }

    std::uint16_t serverPort_;
    int listener_ = -1;
    std::jthread thread_;
};

}  // namespace tw::test
