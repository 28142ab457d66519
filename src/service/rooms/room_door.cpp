/*
 * Takes each connection from its challenge to a verdict, keeping a Visitor for it from Open until
 * Close. Open sends the nonce, Ask hands the hello to the desk under a ticket, and TakeVerdicts
 * matches the answers to connections through `proving_`. Silent and Crowded only name the peers to
 * be ended; ending them is left to the caller. Apart from the nonces, which have their own mutex,
 * nothing here is locked, so these calls belong to one thread.
 */
#include "service/rooms/room_door.hpp"

#include <algorithm>
#include <utility>

#include "engine/platform/text.hpp"
#include "net/rooms/room_proof.hpp"

namespace tw::rooms {
namespace {

constexpr std::int64_t kCrowdCheckIntervalMs = 1'000;

}  // namespace

RoomDoor::RoomDoor(Transport& transport, const ServerSettings& settings)
    : transport_(transport), settings_(settings) {}

bool RoomDoor::Open(PeerId peer, std::uint32_t address, std::int64_t nowMs) {
    constexpr int kHostBits = 8;
    const AddressBlock block = address >> kHostBits;
    int& silent = silentByBlock_[block];
    if (silent >= settings_.maxSilentPerBlock || !HasShare(block)) {
        // The lookup above has made an entry of 0 for a new block; a refused connection must not
        // leave it behind.
        if (silent == 0) silentByBlock_.erase(block);
        transport_.Drop(peer, static_cast<std::uint32_t>(Farewell::TooManySilent));
        return false;
    }
    ++silent;
    ++byBlock_[block];
    Visitor& visitor =
        visitors_[peer] = {.block = block, .nonce = text::ToHex(random_.NextBytes(kNonceBytes))};
    {
        const std::scoped_lock lock(challengedMutex_);
        // Filed before the challenge is sent, so that Challenged already knows the nonce when the
        // other side can first see it.
        challenged_.insert(visitor.nonce);
    }
    transport_.Send(peer, EncodeNotice(Challenge{visitor.nonce}), Delivery::Reliable);
    // The deadline is the same for everyone, so appending keeps the queue in order of time and
    // Silent need look only at its front.
    greetings_.push_back({nowMs + settings_.helloDeadline.count(), peer});
    return true;
}

bool RoomDoor::HasShare(AddressBlock block) const {
    if (settings_.shareOfFree <= 0) return true;
    const auto found = byBlock_.find(block);
    const std::int64_t ofBlock = found == byBlock_.end() ? 0 : found->second;
    const std::int64_t free = settings_.maxPlayers - std::ssize(visitors_);
    // As many as may wait to say hello together may always come, so that a crowd arriving at once
    // is seated even as the server fills.
    return free > 0 && (ofBlock < settings_.maxSilentPerBlock || ofBlock * settings_.shareOfFree < free);
}

void RoomDoor::Close(PeerId peer) {
    const auto found = visitors_.find(peer);
    // A connection that Open turned away has no visitor, so closing it changes no count.
    if (found == visitors_.end()) return;
    Visitor& visitor = found->second;
    StopWaiting(visitor);
    if (const auto counted = byBlock_.find(visitor.block); --counted->second <= 0) byBlock_.erase(counted);
    // With the ticket gone, an answer that comes later finds nobody and is passed over. Tickets
    // start at 1, so the 0 of a visitor that never asked matches nothing.
    proving_.erase(visitor.ticket);
    {
        const std::scoped_lock lock(challengedMutex_);
        challenged_.erase(visitor.nonce);
    }
    visitors_.erase(found);
}

void RoomDoor::StopWaiting(Visitor& visitor) {
    // An admitted visitor was taken off the silent count when its verdict came; counting down
    // again at Close would take away another visitor's place.
    if (visitor.admitted) return;
    const auto silent = silentByBlock_.find(visitor.block);
    if (silent != silentByBlock_.end() && --silent->second <= 0) silentByBlock_.erase(silent);
}

bool RoomDoor::IsProving(PeerId peer) const {
    const auto found = visitors_.find(peer);
    return found != visitors_.end() && found->second.proving;
}

bool RoomDoor::Hold(PeerId peer, const Packet& packet) {
    // A client may ask for a room straight after its hello; it waits no more than one packet's worth.
    Visitor& visitor = visitors_.at(peer);
    visitor.heldBytes += packet.size();
    if (visitor.heldBytes > kMaxRequestBytes) return false;
    visitor.held.push_back(packet);
    return true;
}

Farewell RoomDoor::Ask(PeerId peer, Hello hello, std::int64_t nowMs) {
    Visitor& visitor = visitors_.at(peer);
    if (visitor.admitted || visitor.proving) return Farewell::Misbehaved;
    // Counted for the whole block and before the hello is looked at, so malformed hellos use up
    // the allowance too.
    if (!hellos_.Admit(std::to_string(visitor.block), nowMs)) return Farewell::Misbehaved;
    if (hello.protocol != kProtocolVersion || !IsName(hello.gameVersion) || !IsName(hello.userId) ||
        !settings_.identities) {
        return Farewell::Unproven;
    }
    // The answer comes in a later round, so that the identities never hold up the rooms.
    const std::uint64_t ticket = ++lastTicket_;
    // Only the answer is moved out; the rest of the hello is kept for the verdict.
    if (!proofs_.Ask(ticket, visitor.block, hello.userId, visitor.nonce, std::move(hello.answer))) {
        return Farewell::TooManySilent;
    }
    proving_[ticket] = peer;
    visitor.ticket = ticket;
    visitor.proving = std::move(hello);
    return Farewell::None;
}

std::vector<RoomDoor::Verdict> RoomDoor::TakeVerdicts() {
    std::vector<Verdict> verdicts;
    for (const ProofDesk::Answer& answer : proofs_.TakeAnswers()) {
        const auto asked = proving_.find(answer.ticket);
        if (asked == proving_.end()) continue;  // Gone while its hello was checked.
        const PeerId peer = asked->second;
        proving_.erase(asked);
        Visitor& visitor = visitors_.at(peer);
        Verdict& verdict = verdicts.emplace_back(Verdict{.peer = peer});
        std::optional<Hello> hello = std::exchange(visitor.proving, std::nullopt);
        if (!answer.proven) continue;
        // Must come before `admitted` is set, since StopWaiting does nothing for an admitted
        // visitor.
        StopWaiting(visitor);
        visitor.admitted = true;
        verdict.proven = std::move(hello);
        verdict.held = std::exchange(visitor.held, {});
    }
    return verdicts;
}

std::vector<PeerId> RoomDoor::Silent(std::int64_t nowMs) {
    std::vector<PeerId> silent;
    while (!greetings_.empty() && greetings_.front().deadlineMs <= nowMs) {
        const PeerId peer = greetings_.front().peer;
        greetings_.pop_front();
        const auto found = visitors_.find(peer);
        // Being admitted is what counts, so the time that the identities take is part of the
        // deadline. Visitors that have closed since are skipped, and each greeting is used once.
        if (found != visitors_.end() && !found->second.admitted) silent.push_back(peer);
    }
    return silent;
}

bool RoomDoor::CrowdsDue(std::int64_t nowMs) {
    if (nowMs - crowdsCheckedMs_ < kCrowdCheckIntervalMs) return false;
    crowdsCheckedMs_ = nowMs;
    return true;
}

std::vector<PeerId> RoomDoor::Crowded(std::int64_t nowMs, std::span<const Idler> lobby) {
    std::map<AddressBlock, std::vector<const Idler*>> lobbies;
    for (const Idler& idler : lobby) lobbies[visitors_.at(idler.peer).block].push_back(&idler);
    const std::int64_t after = settings_.crowdedAfter.count();
    // Blocks whose last ending is `crowdedAfter` or more ago are forgotten first, so `contains`
    // below means lately.
    std::erase_if(crowdedMs_, [&](const auto& ended) { return nowMs - ended.second >= after; });
    std::vector<PeerId> crowded;
    for (auto& [block, waiting] : lobbies) {
        if (std::ssize(waiting) <= settings_.lobbySharePerBlock) continue;
        std::ranges::sort(waiting, {}, &Idler::sinceMs);
        // Idlers who were ended would otherwise come straight back and wait as long again.
        const bool lately = crowdedMs_.contains(block);
        const auto beyond = std::ssize(waiting) - settings_.lobbySharePerBlock;
        // The longest waiting come first: with a share of 3 and 5 in the lobby, the first 2 are
        // beyond it. They are ended once they have waited `crowdedAfter`, or at once if their
        // block had players ended lately.
        for (const Idler* idler : std::span(waiting).first(static_cast<std::size_t>(beyond))) {
            if (lately || nowMs - idler->sinceMs >= after) crowded.push_back(idler->peer);
        }
    }
    // Each ending starts the block's time anew, so a block that keeps coming back beyond its share
    // gets no fresh wait.
    for (const PeerId peer : crowded) crowdedMs_[visitors_.at(peer).block] = nowMs;
    return crowded;
}

bool RoomDoor::Challenged(const std::string& nonce) const {
    const std::scoped_lock lock(challengedMutex_);
    return challenged_.contains(nonce);
}

}  // namespace tw::rooms
