#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

/// What a UdpRelay does to each datagram, in either direction.
struct LineQuality {
    std::chrono::milliseconds delay{0};
    std::chrono::milliseconds jitter{0};  ///< Up to this much more, which reorders datagrams.
    double loss = 0;                      ///< The share that never arrives.
};

/// A bad line on the loopback interface: any number of clients talk to `Port()` and reach the
/// server late, or not at all. Runs on a thread of its own.
class UdpRelay {
public:
    /// With a `port` of 0 the system chooses one.
    UdpRelay(std::uint16_t serverPort, LineQuality quality, std::uint16_t port = 0)
        : serverPort_(serverPort), quality_(quality), front_(OpenSocket(port)) {
        thread_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                Collect();
                DeliverDue();
            }
        });
    }

    ~UdpRelay() {
        thread_ = {};
        close(front_);
        for (const auto& [client, socket] : backs_) close(socket);
    }

    std::uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(front_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// From now on nothing passes, as if the cable were pulled.
    void Cut() { cut_ = true; }
    int DatagramsLost() const { return lost_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        int socket;
        std::uint16_t toPort;
        std::vector<char> bytes;
    };

    static sockaddr_in Loopback(std::uint16_t port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    static int OpenSocket(std::uint16_t port) {
        const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in address = Loopback(port);
        if (bind(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("the relay has no socket");
        }
        return opened;
    }

    void Collect() {
        std::vector<pollfd> sockets{{front_, POLLIN}};
        for (const auto& [client, socket] : backs_) sockets.push_back({socket, POLLIN});
        poll(sockets.data(), sockets.size(), 1);

        std::vector<char> bytes;
        while (const std::uint16_t client = Receive(front_, bytes)) {
            if (!backs_.contains(client)) backs_[client] = OpenSocket(0);
            Hold({backs_[client], serverPort_, bytes});
        }
        for (const auto& [client, socket] : backs_) {
            while (Receive(socket, bytes)) Hold({front_, client, bytes});
        }
    }

    /// Returns the sender's port, or 0 when nothing waits.
    static std::uint16_t Receive(int socket, std::vector<char>& bytes) {
        char buffer[4096];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const auto count =
            recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (count < 0) return 0;
        bytes.assign(buffer, buffer + count);
        return ntohs(from.sin_port);
    }

    void Hold(Datagram datagram) {
        if (cut_ || std::bernoulli_distribution(quality_.loss)(random_)) {
            ++lost_;
            return;
        }
        const auto jitter = quality_.jitter * std::uniform_int_distribution(0, 100)(random_) / 100;
        held_.emplace(Clock::now() + quality_.delay + jitter, std::move(datagram));
    }

    void DeliverDue() {
        for (; !held_.empty() && held_.begin()->first <= Clock::now(); held_.erase(held_.begin())) {
            const Datagram& datagram = held_.begin()->second;
            const sockaddr_in to = Loopback(datagram.toPort);
            sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    }

    std::uint16_t serverPort_;
    LineQuality quality_;
    int front_;
    std::map<std::uint16_t, int> backs_;  ///< A socket towards the server for each client's port.
    std::multimap<Clock::time_point, Datagram> held_;
    std::mt19937 random_{1};
    std::atomic<bool> cut_ = false;
    std::atomic<int> lost_ = 0;
    std::jthread thread_;
};

}  // namespace tw::test
