/*
 * Keeps one process's rooms listed in a shared database table and answers questions about the
 * rooms of others. The public calls only move data under `mutex_`: Publish() and Ask() leave work
 * and wake the thread, TakeAnswers() and PlayersElsewhere() hand out what it brought back. Serve()
 * takes the work, lets go of the lock and then writes, replies, renews and sweeps, so a slow
 * database does not hold up a caller. Exchanges run through Try(), which turns an exception into
 * false, so trouble with the database does not end the thread.
 */
#include "service/rooms/shared_room_directory.hpp"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include <fmt/core.h>

#include "net/rooms/wire.hpp"
#include "net/rooms/wire_reader.hpp"
#include "service/storage/room_directory_table.hpp"

namespace tw::rooms {
namespace {

/// Processes, rooms and claims that nobody renews for this long are swept away.
constexpr std::chrono::minutes kStale{1};
/// A hub publishes four times a second while it serves; this is well past the next one.
constexpr std::chrono::milliseconds kServing{500};

std::string NewProcessName() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

service::RoomDirectoryTable::Room Row(const SharedRoom& room) {
    return {.gameVersion = room.gameVersion,
            .name = room.listing.name,
            .place = PlaceOf(room.listing.name),
            .players = room.listing.playerCount,
            .maxPlayers = room.listing.maxPlayers,
            .open = room.listing.open,
            .createdMs = room.createdMs};
}

bool operator==(const RoomListing& a, const RoomListing& b) {
    return a.name == b.name && a.playerCount == b.playerCount && a.maxPlayers == b.maxPlayers &&
           a.open == b.open;
}

bool Same(const SharedRoom& a, const SharedRoom& b) {
    return a.gameVersion == b.gameVersion && a.listing == b.listing && a.createdMs == b.createdMs;
}

}  // namespace

// Keeps the name up to and including its last underscore, so that numbered rooms share one place:
// "a_b_3" and "a_b_12" both give "a_b_". A name without an underscore is its own place.
std::string PlaceOf(std::string_view roomName) {
    const auto last = roomName.rfind('_');
    return std::string(last == roomName.npos ? roomName : roomName.substr(0, last + 1));
}

// Writes numbers with the lowest byte first: four bytes for how many versions there are, then for
// each a two-byte length, the name and a four-byte count. {"1.2": 5} becomes 4 + 2 + 3 + 4 = 13
// bytes.
std::string EncodePlayers(const std::map<std::string, int>& players) {
    std::string bytes;
    const auto put = [&](std::uint64_t number, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
    };
    put(players.size(), 4);
    for (const auto& [version, count] : players) {
        put(version.size(), 2);
        bytes += version;
        put(static_cast<std::uint32_t>(count), 4);
    }
    return bytes;
}

std::optional<std::map<std::string, int>> DecodePlayers(std::string_view bytes) {
    WireReader in({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    std::map<std::string, int> players;
    for (auto left = in.Unsigned(4); left > 0 && !in.Failed(); --left) {
        // The name needs a statement of its own: it comes first in the bytes, but an assignment
        // evaluates its right side before its left.
        std::string version = in.Text(kMaxNameBytes);
        players[std::move(version)] = static_cast<int>(in.Unsigned(4));
    }
    if (!in.Finished()) return std::nullopt;
    return players;
}

// The thread starts within this list and may use the other members at once, so `thread_` has to
// stay the last one declared: members are initialised in that order.
SharedRoomDirectory::SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                                         std::function<void(const std::string&)> report, Timing timing)
    : table_(std::move(table)),
      report_(std::move(report)),
      timing_(timing),
      process_(NewProcessName()),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

// Joins first, as a thread still at work could write the rows again after Withdraw(). It also
// leaves `table_` and `troubled_` to one thread at a time. Questions still waiting are dropped.
SharedRoomDirectory::~SharedRoomDirectory() {
    thread_.request_stop();
    thread_.join();
    Try([&] { table_->Withdraw(process_); });
}

// A record not yet picked up is replaced. The latest is enough, since Write() takes it as the full
// list of rooms and compares it with what the table was last given.
void SharedRoomDirectory::Publish(ProcessRecord own) {
    const std::scoped_lock lock(mutex_);
    toWrite_ = std::move(own);
    publishedAt_ = Clock::now();
    wake_.notify_one();
}

int SharedRoomDirectory::PlayersElsewhere(const std::string& gameVersion) {
    const std::scoped_lock lock(mutex_);
    // Also when the database hangs, so that the thread cannot even say that it failed.
    if (Clock::now() - readAt_ > timing_.live) return 0;
    const auto players = playersElsewhere_.find(gameVersion);
    return players == playersElsewhere_.end() ? 0 : players->second;
}

void SharedRoomDirectory::Ask(Question question) {
    const std::scoped_lock lock(mutex_);
    questions_.push_back(std::move(question));
    wake_.notify_one();
}

std::vector<Answer> SharedRoomDirectory::TakeAnswers() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(answers_, {});
}

void SharedRoomDirectory::Serve(const std::stop_token& stop) {
    ProcessRecord own;
    auto renewDue = Clock::now();
    auto sweepDue = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // The condition is looked at before sleeping, so work left while the thread was busy with
        // the database is picked up at once, though its notification reached nobody.
        wake_.wait_until(lock, stop, renewDue, [&] { return toWrite_ || !questions_.empty(); });
        if (stop.stop_requested()) break;

        // Both are emptied while the lock is held; if either stayed, the wait above would return
        // at once, again and again.
        std::optional<ProcessRecord> fresh = std::exchange(toWrite_, std::nullopt);
        std::deque<Question> questions = std::exchange(questions_, {});
        // With `live` at 3000 ms the hub may be silent for 1000 ms; with 900 ms it would be
        // `kServing`, 500, rather than 300.
        const bool serving =
            Clock::now() - publishedAt_ <= std::max<Clock::duration>(timing_.live / 3, kServing);
        lock.unlock();

        if (fresh) {
            // Listed from its first publication on, so that its first claims count at once.
            if (address_.empty()) renewDue = Clock::now();
            own = std::move(*fresh);
            address_ = own.address;
            Write(own);
            ReleaseSettled(own);
        }
        if (!questions.empty()) {
            std::vector<Answer> answers;
            for (const Question& question : questions) answers.push_back(Reply(question));
            const std::scoped_lock answering(mutex_);
            std::ranges::move(answers, std::back_inserter(answers_));
        }
        const auto now = Clock::now();
        if (now >= renewDue) {
            // A hub that has stopped serving is not renewed: its rooms leave the lists once it lapses.
            if (serving && !address_.empty()) Renew(own);
            // Moves on even when nothing was renewed, or the wait would end at once each time.
            renewDue = now + timing_.renew;
        }
        if (now >= sweepDue) {
            Try([&] { table_->Sweep(std::chrono::milliseconds(kStale).count()); });
            sweepDue = now + kStale;
        }

        lock.lock();
    }
}

// Sends only the difference. If the table has A with 3 players and B, and A now has 4 and C is
// new, then A and C are changed and B is gone.
void SharedRoomDirectory::Write(const ProcessRecord& own) {
    std::map<RoomKey, SharedRoom> now;
    std::vector<service::RoomDirectoryTable::Room> changed;
    std::vector<service::RoomDirectoryTable::Room> gone;
    for (const SharedRoom& room : own.rooms) {
        RoomKey key{room.gameVersion, room.listing.name};
        const auto before = written_.find(key);
        if (before == written_.end() || !Same(before->second, room)) changed.push_back(Row(room));
        now.emplace(std::move(key), room);
    }
    for (const auto& [key, room] : written_) {
        if (!now.contains(key)) gone.push_back(Row(room));
    }
    if (changed.empty() && gone.empty()) return;
    // Otherwise the whole difference is tried again with the next publication.
    if (Try([&] { table_->Change(process_, kProtocolVersion, changed, gone); })) written_ = std::move(now);
}

void SharedRoomDirectory::Renew(const ProcessRecord& own) {
    // What served on this address before and has stopped is gone; one that still renews is left be.
    if (addressShared_) {
        // If this throws, the assignment does not happen, so the flag stays true and the next
        // renewal tries again. Once it is false, the table is not asked again.
        Try([&] { addressShared_ = table_->TakeOver(process_, address_, (timing_.renew * 2).count()); });
    }
    bool lost = false;
    Try([&] {
        lost = table_->Renew(process_, address_, kProtocolVersion, EncodePlayers(own.playersOnline));
    });
    // Its rooms' rows went with it, and are written again in full.
    if (lost) {
        written_.clear();
        Write(own);
    }
    std::map<std::string, int> players;
    const bool read = Try([&] {
        for (const std::string& bytes :
             table_->OthersPlayers(process_, kProtocolVersion, timing_.live.count())) {
            for (const auto& [version, count] : DecodePlayers(bytes).value_or(std::map<std::string, int>{}))
                players[version] += count;
        }
    });
    // Otherwise what was read last stays good for a moment: PlayersElsewhere() lets it go.
    if (!read) return;
    const std::scoped_lock lock(mutex_);
    playersElsewhere_ = std::move(players);
    readAt_ = Clock::now();
}

// Returns an answer with the ticket in any case. For Look and Where, a failed exchange gives the
// same empty answer as a search that found nothing.
Answer SharedRoomDirectory::Reply(const Question& question) {
    Answer answer{.ticket = question.ticket};
    const std::int64_t live = timing_.live.count();
    switch (question.kind) {
        case Question::Kind::Claim: return Claim(question);
        case Question::Kind::Look:
            Try([&] {
                for (auto& [row, address] :
                     table_->Look(question.gameVersion, kProtocolVersion, question.places, process_, live)) {
                    // Of one that served here before: players who went there would reach this one.
                    if (address == address_) continue;
                    answer.listed.push_back({{std::move(row.gameVersion),
                                              {std::move(row.name), row.players, row.maxPlayers, row.open},
                                              row.createdMs},
                                             std::move(address)});
                }
            });
            return answer;
        case Question::Kind::Where:
            Try([&] {
                auto address = table_->Where(question.gameVersion, kProtocolVersion, PlaceOf(question.room),
                                             question.room, process_, live);
                if (address && *address != address_) {
                    answer.room = question.room;
                    answer.address = std::move(*address);
                }
            });
            return answer;
    }
    return answer;
}

// Has three outcomes: `nameTaken` when another address has a room of that very name, a room and an
// address when the place has a holder already, and neither when the claim went through. Neither is
// also what a failed exchange gives.
Answer SharedRoomDirectory::Claim(const Question& question) {
    Answer answer{.ticket = question.ticket};
    if (address_.empty()) return answer;  // Not yet published, so no other process can know of it.
    const std::int64_t live = timing_.live.count();
    std::optional<service::RoomDirectoryTable::Holder> holder;
    const bool claimed = Try([&] {
        const auto namesake = table_->Where(question.gameVersion, kProtocolVersion, PlaceOf(question.room),
                                            question.room, process_, live);
        answer.nameTaken = namesake && *namesake != address_;
        // Leaves only the lambda, and Try() returns true, so the name is checked again below: an
        // empty `holder` would otherwise pass for a claim that was made.
        if (answer.nameTaken) return;
        holder = table_->Claim(question.gameVersion, kProtocolVersion, PlaceOf(question.room), process_,
                               address_, question.room, timing_.hold.count(), live);
    });
    if (!claimed || answer.nameTaken) return answer;
    if (holder) {
        answer.room = std::move(holder->room);
        answer.address = std::move(holder->address);
    } else {
        held_.push_back({question.gameVersion, question.room, Clock::now()});
    }
    return answer;
}

void SharedRoomDirectory::ReleaseSettled(const ProcessRecord& own) {
    std::erase_if(held_, [&](Held& held) {
        const auto room = std::ranges::find_if(own.rooms, [&](const SharedRoom& shared) {
            return shared.gameVersion == held.gameVersion && shared.listing.name == held.room;
        });
        const bool listed = room != own.rooms.end();
        held.seen |= listed;
        const bool joinable =
            listed && room->listing.open && room->listing.playerCount < room->listing.maxPlayers;
        if (Clock::now() - held.since > timing_.hold) return true;  // Lapsed by itself.
        // Kept while others could still join, with 3 of 8 players say, or until the room first
        // appears. At 8 of 8, closed or gone, the place is given back.
        if (joinable || !held.seen) return false;
        Try([&] {
            table_->Release(held.gameVersion, kProtocolVersion, PlaceOf(held.room), process_, held.room);
        });
        // Forgotten even when the release failed, as the claim then lapses after `timing_.hold`.
        return true;
    });
}

// Reports only the first failure in a row: fail, fail, success, fail makes two reports.
// `troubled_` needs no lock, as this runs on the directory's thread, or in the destructor once
// that has ended.
bool SharedRoomDirectory::Try(const std::function<void()>& exchange) {
    try {
        exchange();
        troubled_ = false;
        return true;
    } catch (const std::exception& error) {
        if (!std::exchange(troubled_, true)) report_(fmt::format("The rooms directory: {}", error.what()));
        return false;
    }
}

}  // namespace tw::rooms
