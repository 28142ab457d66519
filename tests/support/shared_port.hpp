#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

/// Opens what must share one port number over UDP and over TCP, as the rooms and the HTTP side in
/// front of them do. The system hands out numbers for each protocol on its own, so one that it picks
/// for UDP may be another test's over TCP. `open` is given a number that was free for both a moment
/// ago, and throws std::runtime_error when either was taken in between; then it is given another.
inline void OnAPortFreeForBoth(const std::function<void(std::uint16_t)>& open) {
    constexpr int kTries = 20;
    const auto bound = [](int type, std::uint16_t port) {
        const int opened = socket(AF_INET, type | SOCK_CLOEXEC, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (opened >= 0 && bind(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return opened;
        if (opened >= 0) close(opened);
        return -1;
    };
    for (int tries = 1;; ++tries) {
        const int udp = bound(SOCK_DGRAM, 0);
        if (udp < 0) throw std::runtime_error("No UDP port is free");
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(udp, reinterpret_cast<sockaddr*>(&address), &size);
        const std::uint16_t port = ntohs(address.sin_port);
        const int tcp = bound(SOCK_STREAM, port);
        close(udp);
        if (tcp < 0 && tries < kTries) continue;
        if (tcp < 0) throw std::runtime_error("No port number was free for both UDP and TCP");
        close(tcp);
        try {
            return open(port);
        } catch (const std::runtime_error&) {
            if (tries == kTries) throw;
        }
    }
}

}  // namespace tw::test
