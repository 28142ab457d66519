/*
 * Runs one ENet host and turns what it reports into TransportEvents. Service drives it all: ENet
 * shows each datagram to Intercept before handling it, Translate converts the resulting events,
 * and Sweep then ends peers that are silent or clogged. Each tracked connection has an id that
 * sits both in the ENet peer's data pointer and as a key of links; Adopt sets the two together and
 * Forget clears them together. The other methods look a peer up by id and do nothing for one that
 * is gone.
 */
#include "net/rooms/transport.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <enet/enet.h>
#include <netinet/in.h>

#include "net/bind_refusal.hpp"

namespace tw::rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = TransportEvent::Kind;

// ENet orders packets within a channel, so a reliable packet that is being resent does not hold
// back the latest ones on the other channel.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kLatestChannel = 1;
constexpr std::size_t kChannelCount = 2;

constexpr int kServerSocketBufferBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxWaitingPackets = 16;  // Of the largest size, half received, per peer.
constexpr std::size_t kMaxQueuedCommands = 8192;
constexpr std::size_t kMaxEventsPerService = 8192;
constexpr enet_uint32 kNeverMs = 12 * 60 * 60 * 1000;
constexpr auto kSweepInterval = 100ms;
constexpr auto kStall = 1s;

// A name that is not a numeric address is looked up in DNS, which blocks the calling thread.
ENetAddress Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (enet_address_set_host(&address, host.c_str()) != 0) throw std::runtime_error("unknown host " + host);
    return address;
}

ENetHost* OpenHost(const TransportSettings& settings) {
    // Runs once in the process, and the result is remembered: after a failure every later OpenHost
    // throws as well.
    static const bool ready = enet_initialize() == 0;
    const bool listens = !settings.listenAddress.empty();
    const ENetAddress address =
        listens ? Resolve(settings.listenAddress, settings.listenPort) : ENetAddress{};
    // Without an address the host is not bound to a chosen port, which is what a client needs. The
    // two zeros leave bandwidth unlimited both ways.
    ENetHost* host =
        ready ? enet_host_create(listens ? &address : nullptr, settings.maxPeers, kChannelCount, 0, 0)
              : nullptr;
    if (!host) {
        // ENet keeps the address in network order but the port in host order, so only the port is
        // swapped.
        const sockaddr_in wanted{
            .sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}};
        const std::string reason =
            listens ? net::BindRefusal(reinterpret_cast<const sockaddr*>(&wanted), sizeof wanted, SOCK_DGRAM)
                    : "";
        throw std::runtime_error("cannot open UDP port " + std::to_string(settings.listenPort) +
                                 (reason.empty() ? "" : ": " + reason));
    }

    // These can be set only now, because enet_host_create fills them with ENet's defaults. With
    // maxIncomingBytes at 1000, a peer may have 16000 bytes waiting.
    host->duplicatePeers = settings.maxPeersPerAddress;
    host->maximumPacketSize = settings.maxIncomingBytes;
    host->maximumWaitingData = settings.maxIncomingBytes * kMaxWaitingPackets;
    if (listens) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
    return host;
}

// A null data pointer reads as 0, the id that no connection has, so 0 means a peer that is not
// tracked.
PeerId IdOf(const ENetPeer* peer) {
    return reinterpret_cast<std::uintptr_t>(peer->data);
}

}  // namespace

struct Transport::Impl {
    struct Link {
        ENetPeer* peer;
        enet_uint32 lastAcknowledged;  // ENet's own stamp, watched only for change.
        Clock::time_point lastHeard;
    };

    TransportSettings settings;
    // Opened from settings, which must stay declared above it. If OpenHost throws, no Impl comes
    // into being.
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{OpenHost(settings), enet_host_destroy};
    std::map<PeerId, Link> links;
    PeerId lastId = 0;
    Clock::time_point lastSweep = Clock::now();
    std::vector<PeerId> oversized;  ///< Found by Intercept in the current Service.
    /// Half-open connections of each /24: counted at each sweep, and each attempt let through since.
    std::unordered_map<std::uint32_t, int> handshakes;

    /// The one whose host is being serviced on this thread: ENet's callback carries no pointer.
    static thread_local Impl* servicing;

    ENetPeer* Find(PeerId id) {
        const auto found = links.find(id);
        return found == links.end() ? nullptr : found->second.peer;
    }

    PeerId Adopt(ENetPeer* peer) {
        // Counting up before use makes the first id 1 and keeps 0 free.
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++lastId));
        // ENet's own timeout fires late, and blames the peer for a stall of ours: see Sweep.
        enet_peer_timeout(peer, 0, kNeverMs, kNeverMs);
        // The silence is counted from now, so an attempt to connect that nobody answers also ends
        // as TimedOut.
        links[lastId] = {peer, peer->lastReceiveTime, Clock::now()};
        return lastId;
    }

    void Forget(ENetPeer* peer) {
        // The id is read from data, so this must come before data is cleared. ENet leaves data
        // alone when it reuses a peer, and a stale id there would be taken for the next
        // connection's.
        links.erase(IdOf(peer));
        peer->data = nullptr;
    }

    void Drop(ENetPeer* peer, std::uint32_t reason = 0) {
        Forget(peer);
        // ENet sends one notice that is not resent, discards what was queued and resets the peer,
        // and it reports no event for it.
        enet_peer_disconnect_now(peer, reason);
    }

    // ENet drops a fragment that announces a packet above its limit without a word, and the sender
    // resends it for ever, with everything reliable that it sends after it held back. So each
    // datagram is read here first, the way ENet reads it, for such fragments.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* /*event*/) {
        // Returning 0 hands the datagram on to ENet, and returning 1 makes ENet skip it.
        if (!servicing || servicing->host.get() != host) return 0;
        if (!servicing->AdmitsHandshake(*host)) return 1;  // Dropped unanswered.
        servicing->LookForOversized(*host);
        return 0;
    }

    // A handshake that is never finished holds one of ENet's peers until ENet gives up on it, and
    // never reaches whoever counts connections, so each block's are counted here.
    bool AdmitsHandshake(const ENetHost& host) {
        if (settings.maxHandshakesPerBlock <= 0) return true;
        const std::size_t size = host.receivedDataLength;
        std::uint16_t word = 0;
        // Too short to hold a command, so it is left to ENet, as is everything else here that is
        // not plainly a connection attempt.
        if (size < sizeof word + sizeof(ENetProtocolCommandHeader)) return true;
        std::memcpy(&word, host.receivedData, sizeof word);
        word = ENET_NET_TO_HOST_16(word);
        const int flags = word & ENET_PROTOCOL_HEADER_FLAG_MASK;
        // The first word packs flags, session bits and the peer index. For 0x8FFF the sent-time
        // flag is set and the index is 0xFFF, the one used by a sender that has no peer yet; the
        // first command is then at byte 4, after the time, instead of byte 2.
        const std::size_t index =
            word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        const std::size_t at =
            flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof word;
        if (index != ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) ||
            at >= size ||
            (host.receivedData[at] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
            return true;
        }
        // A block not seen since the last count starts at 0. With a bound of 4, the fifth attempt
        // is refused until CountHandshakes runs again; in between the count only rises, and a
        // resent attempt counts again.
        int& open = handshakes[BlockOf(host.receivedAddress)];
        if (open >= settings.maxHandshakesPerBlock) return false;
        ++open;
        return true;
    }

    static std::uint32_t BlockOf(const ENetAddress& address) {
        constexpr int kHostBits = 8;
        // The swap to host order has to come first: only then are the low 8 bits the last part of
        // the address, and its 256 neighbours share one key.
        return ENET_NET_TO_HOST_32(address.host) >> kHostBits;
    }

    void CountHandshakes() {
        if (settings.maxHandshakesPerBlock <= 0) return;
        // Counting afresh from ENet's own peer states frees the places of handshakes that were
        // finished or given up, and keeps the map from growing with every block ever seen.
        handshakes.clear();
        const ENetHost& served = *host;
        for (std::size_t i = 0; i < served.peerCount; ++i) {
            const ENetPeer& peer = served.peers[i];
            if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
                peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED) {
                ++handshakes[BlockOf(peer.address)];
            }
        }
    }

    void LookForOversized(const ENetHost& host) {
        const std::uint8_t* data = host.receivedData;
        const std::size_t size = host.receivedDataLength;
        std::uint16_t word = 0;
        if (size < sizeof word) return;
        std::memcpy(&word, data, sizeof word);
        word = ENET_NET_TO_HOST_16(word);
        const int flags = word & ENET_PROTOCOL_HEADER_FLAG_MASK;
        const std::size_t index =
            word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        // Compressed commands cannot be read here, and a checksum would shift where they begin.
        // The index comes from the datagram, so it is checked before it is used on the peers
        // array.
        if ((flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) || host.checksum || index >= host.peerCount)
            return;
        const ENetPeer& peer = host.peers[index];
        const PeerId id = IdOf(&peer);
        // The index alone does not show who sent this. Without the address check, a datagram from
        // elsewhere could get another peer reported as oversized.
        if (id == 0 || peer.address.host != host.receivedAddress.host ||
            peer.address.port != host.receivedAddress.port) {
            return;
        }

        std::size_t at =
            flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof word;
        // Steps from command to command. A reliable send of 100 bytes at offset 4 has a 6-byte
        // command, so the next one starts at 110.
        while (at + sizeof(ENetProtocolCommandHeader) <= size) {
            const int number = data[at] & ENET_PROTOCOL_COMMAND_MASK;
            // The mask lets through numbers beyond ENet's table of sizes, so the number is tested
            // before the lookup. A size of 0 must end the walk, since it would never move on.
            const std::size_t commandSize = number < ENET_PROTOCOL_COMMAND_COUNT
                                                ? enet_protocol_command_size(static_cast<enet_uint8>(number))
                                                : 0;
            if (commandSize == 0 || at + commandSize > size) return;
            ENetProtocol command;
            // Copied out because the data may not be aligned. Only the bytes of this kind are
            // filled in, so just the matching union member may be read below.
            std::memcpy(&command, data + at, commandSize);
            at += commandSize;

            std::size_t payload = 0;
            switch (number) {
                case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                    payload = ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
                    break;
                case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                    payload = ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
                    break;
                case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                    payload = ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
                    break;
                case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
                case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                    payload = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
                    // Each fragment carries the length of the whole packet, so the first one to
                    // arrive is enough. The search keeps a peer to one entry however many
                    // fragments follow.
                    if (ENET_NET_TO_HOST_32(command.sendFragment.totalLength) > settings.maxIncomingBytes &&
                        std::ranges::find(oversized, id) == oversized.end()) {
                        oversized.push_back(id);
                    }
                    break;
                default: break;
            }
            at += payload;
        }
    }

    void Translate(const ENetEvent& event, std::vector<TransportEvent>& events) {
        const PeerId id = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Streams are small, and thinning them when the round trip wavers only makes copies jerk.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            // A peer from Connect already has its id, and the caller knows it; one that came in
            // from outside is adopted here.
            events.push_back({.kind = Kind::Connected,
                              .peer = id != 0 ? id : Adopt(event.peer),
                              .detail = ENET_NET_TO_HOST_32(event.peer->address.host)});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // On a lossy line one ping, resent ever more slowly, can go unanswered for the whole timeout.
            if (const auto link = links.find(id); link != links.end()) link->second.lastHeard = Clock::now();
            const ENetPacket& packet = *event.packet;
            // The bytes are copied because a received packet is ours to destroy, which happens
            // right after.
            events.push_back({Kind::Received, id, {packet.data, packet.data + packet.dataLength}});
            enet_packet_destroy(event.packet);
        } else if (id != 0) {
            // What is left is a disconnect. For a peer that is not tracked there is no id to
            // report, so it passes in silence.
            events.push_back({.kind = Kind::Closed, .peer = id, .detail = event.data});
            Forget(event.peer);
        }
    }

    // Drops the peers that have fallen silent, or that let what we send them pile up.
    void Sweep(std::vector<TransportEvent>& events) {
        const auto now = Clock::now();
        // Calls that come closer together than this do nothing, so a busy loop does not walk all
        // peers each time.
        if (now - lastSweep < kSweepInterval) return;
        // A long gap between sweeps means that we were not listening, so it is not held against
        // the peers. With a timeout of 5 s, a peer last heard at 10 s, the last sweep at 11 s and
        // this one at 15 s, lastHeard moves on by 4 s to 14 s, and the peer counts as silent for 1
        // s.
        const auto notListening = now - lastSweep > kStall ? now - lastSweep : Clock::duration{};
        lastSweep = now;
        CountHandshakes();

        std::vector<PeerId> lost;
        for (auto& [id, link] : links) {
            // The stamp is on ENet's clock, so it is compared only with its earlier self. ENet
            // pings idle peers, so it keeps changing while the other side answers.
            const bool heard = link.peer->lastReceiveTime != link.lastAcknowledged;
            link.lastAcknowledged = link.peer->lastReceiveTime;
            link.lastHeard = heard ? now : std::min(now, link.lastHeard + notListening);
            const bool clogged = enet_list_size(&link.peer->outgoingCommands) > kMaxQueuedCommands;
            // Gathered first and dropped below, because Drop erases from the map that this loop
            // walks.
            if (clogged || now - link.lastHeard > settings.timeout) lost.push_back(id);
        }
        for (const PeerId id : lost) {
            Drop(Find(id));
            events.push_back({Kind::TimedOut, id});
        }
    }
};

thread_local Transport::Impl* Transport::Impl::servicing = nullptr;

Transport::Transport(const TransportSettings& settings) : impl_(new Impl{settings}) {
    impl_->host->intercept = &Impl::Intercept;
}

Transport::~Transport() {
    // What is queued has to go out first, since dropping a peer discards its queue. Each Drop
    // erases its link, which is what ends the loop.
    Flush();
    while (!impl_->links.empty()) impl_->Drop(impl_->links.begin()->second.peer);
}

std::uint16_t Transport::Port() const {
    return impl_->host->address.port;
}

std::size_t Transport::PeerCount() const {
    return impl_->links.size();
}

PeerId Transport::Connect(const std::string& host, std::uint16_t port) {
    const ENetAddress address = Resolve(host, port);
    ENetPeer* peer = enet_host_connect(impl_->host.get(), &address, kChannelCount, 0);
    // ENet returns null when all of maxPeers are in use.
    if (!peer) throw std::runtime_error("too many connections");
    return impl_->Adopt(peer);
}

void Transport::Send(PeerId id, std::span<const std::uint8_t> bytes, Delivery delivery) {
    ENetPeer* peer = impl_->Find(id);
    if (!peer) return;
    const bool reliable = delivery == Delivery::Reliable;
    // ENet copies the bytes, so the caller's buffer may go as soon as Send returns.
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return;

    // ENet holds both directions to one limit, and ours is meant for what comes in.
    impl_->host->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
    // ENet takes the packet over only on success. It refuses one for a peer that is not fully
    // connected yet, and the packet is then still ours to free.
    if (enet_peer_send(peer, reliable ? kReliableChannel : kLatestChannel, packet) != 0)
        enet_packet_destroy(packet);
    // Restored before ENet reads again, or it would accept packets above our limit.
    impl_->host->maximumPacketSize = impl_->settings.maxIncomingBytes;
}

void Transport::Close(PeerId id, std::uint32_t reason) {
    // The link is kept, so Translate or Sweep can still report the end.
    if (ENetPeer* peer = impl_->Find(id)) enet_peer_disconnect_later(peer, reason);
}

void Transport::Drop(PeerId id, std::uint32_t reason) {
    if (ENetPeer* peer = impl_->Find(id)) impl_->Drop(peer, reason);
}

void Transport::Flush() {
    enet_host_flush(impl_->host.get());
}

std::vector<TransportEvent> Transport::Service(std::chrono::milliseconds wait) {
    ENetHost* host = impl_->host.get();
    std::vector<TransportEvent> events;
    ENetEvent event;
    // A negative wait would turn into a very long one in the unsigned cast, so callers must pass 0
    // or more.
    auto waitMs = static_cast<enet_uint32>(wait.count());
    Impl::servicing = impl_.get();
    // The cap bounds what one call returns under load; the rest is left for the next call. An
    // error from ENet ends the loop just as quiet does.
    while (events.size() < kMaxEventsPerService && enet_host_service(host, &event, waitMs) > 0) {
        impl_->Translate(event, events);
        // Only the first event is waited for; after it, the loop takes just what is already there.
        waitMs = 0;
    }
    Impl::servicing = nullptr;
    for (const PeerId id : std::exchange(impl_->oversized, {})) {
        // The peer may have closed during this same call, and nothing should follow its Closed.
        if (impl_->links.contains(id)) events.push_back({.kind = Kind::Oversized, .peer = id});
    }
    // Runs after the host was serviced, so that answers which piled up during a stall are read
    // before anyone is judged silent.
    impl_->Sweep(events);
    return events;
}

}  // namespace tw::rooms
