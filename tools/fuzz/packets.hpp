/*
 * Turns one fuzz input into a series of packets and provides a raw connection to send them
 * through. SplitPackets leaves the meaning of the sender byte to its caller. BareClient waits for
 * the server's challenge while it is constructed, so the nonce is known before the first Send.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/rooms/transport.hpp"
#include "net/rooms/wire.hpp"

namespace tw::fuzz {

struct SentPacket {
    std::uint8_t sender = 0;
    rooms::Packet bytes;
};

// Each packet is a sender byte, a length byte and then its content: 1, 2, A, B gives packet AB
// from sender 1. A length past the end is cut to what is left, and a length of 0 gives an empty
// packet.
inline std::vector<SentPacket> SplitPackets(std::string_view input) {
    std::vector<SentPacket> packets;
    while (input.size() > 2) {
        const std::string_view bytes = input.substr(2, static_cast<std::uint8_t>(input[1]));
        packets.push_back({static_cast<std::uint8_t>(input[0]), {bytes.begin(), bytes.end()}});
        input.remove_prefix(2 + bytes.size());
    }
    return packets;
}

inline constexpr std::chrono::hours kNoTimeout{1};

/// A client of the rooms service that keeps to no protocol.
class BareClient {
public:
    /// `serve` gives the server a turn, if it has no thread.
    template <class Serve>
    BareClient(std::uint16_t port, Serve serve) : server_(line_.Connect("127.0.0.1", port)) {
        // There is no limit on this wait, so the server must get its turns, from a thread or from
        // `serve`.
        while (nonce_.empty()) {
            serve();
            for (const rooms::TransportEvent& event : Hear()) {
                const auto notice = rooms::DecodeNotice(event.packet);
                if (notice && std::holds_alternative<rooms::Challenge>(*notice))
                    nonce_ = std::get<rooms::Challenge>(*notice).nonce;
            }
        }
    }

    /// What the server challenged this connection with.
    const std::string& Nonce() const { return nonce_; }

    void Send(const rooms::Packet& packet) {
        line_.Send(server_, packet, rooms::Delivery::Reliable);
        line_.Flush();
    }
    std::vector<rooms::TransportEvent> Hear() { return line_.Service({}); }

private:
    // Must stay declared before server_, whose initializer already connects through it.
    rooms::Transport line_{{.maxIncomingBytes = rooms::kMaxNoticeBytes, .timeout = kNoTimeout}};
    rooms::PeerId server_;
    std::string nonce_;
};

}  // namespace tw::fuzz
