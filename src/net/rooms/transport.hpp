#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw::rooms {

/// Names one connection of a Transport. Never 0 and never used twice.
using PeerId = std::uint64_t;

enum class Delivery {
    Reliable,  ///< Arrives once and in order.
    Latest,    ///< May be lost, and is dropped when a later one has overtaken it.
};

struct TransportEvent {
    /// `Oversized`: the peer sent a packet above `maxIncomingBytes`, which was dropped; it is still
    /// connected, and the rest of what it sends reliably waits behind that packet for good.
    enum class Kind { Connected, Received, Closed, TimedOut, Oversized };

    Kind kind = Kind::Connected;
    PeerId peer = 0;
    std::vector<std::uint8_t> packet;
    /// `Connected`: the peer's IPv4 address, in host order. `Closed`: what the other side gave as
    /// its reason, or 0.
    std::uint32_t detail = 0;
};

struct TransportSettings {
    std::string listenAddress;  ///< Empty on a client.
    std::uint16_t listenPort = 0;
    int maxPeers = 1;
    int maxPeersPerAddress = 1;
    std::size_t maxIncomingBytes = 0;
    std::chrono::milliseconds timeout{};  ///< A peer that is silent for this long is gone.
    /// Connections being opened at once from one IPv4 /24, before any reaches `Connected`; a
    /// further attempt is not answered, and its sender tries again a little later. 0 for no bound.
    int maxHandshakesPerBlock = 0;
};

/// Connections that carry packets over one UDP socket. Belongs to one thread at a time.
class Transport {
public:
    /// Throws std::runtime_error when there is no socket to be had.
    explicit Transport(const TransportSettings& settings);
    /// Tells the peers, without waiting to learn whether they heard.
    ~Transport();

    std::uint16_t Port() const;
    std::size_t PeerCount() const;

    /// Starts to connect. Throws std::runtime_error for an unknown host.
    PeerId Connect(const std::string& host, std::uint16_t port);
    /// Queues a packet; one for a peer that is gone is dropped.
    void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery);
    /// Ends a connection once all that is queued has arrived; `Closed` or `TimedOut` follows.
    /// The other side's `Closed` carries the reason.
    void Close(PeerId peer, std::uint32_t reason = 0);
    /// Ends a connection now. No event follows.
    void Drop(PeerId peer, std::uint32_t reason = 0);

    /// Puts what is queued on its way.
    void Flush();
    /// Sends, receives, and returns what happened, waiting up to `wait` for a first event.
    std::vector<TransportEvent> Service(std::chrono::milliseconds wait);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw::rooms
