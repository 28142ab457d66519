#include "service/rooms/room_server.hpp"

#include <pthread.h>

#include "service/rooms/room_hub.hpp"

namespace tw::rooms {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdleWait = 20ms;

// A busy server lets packets gather for a moment, so that several share one datagram.
constexpr int kBusyPlayers = 50;
constexpr auto kGatherTime = 4ms;

}  // namespace

RoomServer::RoomServer(const std::string& host, std::uint16_t port, const ServerSettings& settings)
    : hub_(std::make_unique<RoomHub>(host, port, settings)), port_(hub_->Port()) {}

RoomServer::~RoomServer() = default;

void RoomServer::Start() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        // As `top -H` and a debugger show it.
        pthread_setname_np(pthread_self(), "rooms");
        while (!stop.stop_requested()) Serve(kIdleWait);
    });
}

std::optional<bool> RoomServer::ReachedAt(const std::string& address,
                                          std::chrono::milliseconds patience) const {
    return ProbeRooms(address, patience, [&](const std::string& nonce) { return hub_->Challenged(nonce); });
}

void RoomServer::Serve(std::chrono::milliseconds wait) {
    if (playerCount_ >= kBusyPlayers) std::this_thread::sleep_for(std::min(wait, kGatherTime));
    hub_->Serve(wait);
    playerCount_ = hub_->PlayerCount();
    roomCount_ = hub_->RoomCount();
}

}  // namespace tw::rooms
