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

/// Records and claims that nobody renews for this long are swept away.
constexpr std::chrono::minutes kStale{1};

std::string NewProcessName() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

struct RecordWriter {
    std::string bytes;

    void Unsigned(std::uint64_t number, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
    }
    void Text(std::string_view text) {
        Unsigned(text.size(), 2);
        bytes += text;
    }
};

bool IsAddress(std::string_view address) {
    return !address.empty() && address.size() <= kMaxRoomsAddressBytes && address.find(':') != address.npos;
}

}  // namespace

std::string PlaceOf(std::string_view roomName) {
    const auto last = roomName.rfind('_');
    return std::string(last == roomName.npos ? roomName : roomName.substr(0, last + 1));
}

std::string EncodeRecord(const ProcessRecord& record) {
    RecordWriter out;
    out.Text(record.address);
    out.Unsigned(record.playersOnline.size(), 4);
    for (const auto& [version, players] : record.playersOnline) {
        out.Text(version);
        out.Unsigned(static_cast<std::uint32_t>(players), 4);
    }
    out.Unsigned(record.rooms.size(), 4);
    for (const SharedRoom& room : record.rooms) {
        out.Text(room.gameVersion);
        out.Text(room.listing.name);
        out.Unsigned(static_cast<std::uint32_t>(room.listing.playerCount), 4);
        out.Unsigned(static_cast<std::uint32_t>(room.listing.maxPlayers), 4);
        out.Unsigned(room.listing.open, 1);
        out.Unsigned(static_cast<std::uint64_t>(room.createdMs), 4);
        out.Unsigned(static_cast<std::uint64_t>(room.createdMs) >> 32, 4);
    }
    return std::move(out.bytes);
}

std::optional<ProcessRecord> DecodeRecord(std::string_view bytes) {
    WireReader in({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ProcessRecord record{.address = in.Text(kMaxRoomsAddressBytes)};
    for (auto left = in.Unsigned(4); left > 0 && !in.Failed(); --left) {
        std::string version = in.Text(kMaxNameBytes);
        record.playersOnline[std::move(version)] = static_cast<int>(in.Unsigned(4));
    }
    for (auto left = in.Unsigned(4); left > 0 && !in.Failed(); --left) {
        SharedRoom& room = record.rooms.emplace_back();
        room.gameVersion = in.Text(kMaxNameBytes);
        room.listing.name = in.Text(kMaxNameBytes);
        room.listing.playerCount = static_cast<int>(in.Unsigned(4));
        room.listing.maxPlayers = static_cast<int>(in.Unsigned(4));
        room.listing.open = in.Choice(2) == 1;
        const std::uint64_t low = in.Unsigned(4);
        room.createdMs = static_cast<std::int64_t>(low | std::uint64_t{in.Unsigned(4)} << 32);
    }
    if (!in.Finished() || !IsAddress(record.address)) return std::nullopt;
    return record;
}

SharedRoomDirectory::SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                                         std::function<void(const std::string&)> report, Timing timing)
    : table_(std::move(table)),
      report_(std::move(report)),
      timing_(timing),
      process_(NewProcessName()),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

SharedRoomDirectory::~SharedRoomDirectory() {
    thread_.request_stop();
    thread_.join();
    Try([&] { table_->Withdraw(process_); });
}

void SharedRoomDirectory::Publish(ProcessRecord own) {
    const std::scoped_lock lock(mutex_);
    toWrite_ = std::move(own);
    wake_.notify_one();
}

std::shared_ptr<const std::vector<ProcessRecord>> SharedRoomDirectory::Others() {
    const std::scoped_lock lock(mutex_);
    // Also when the database hangs, so that the thread cannot even say that it failed.
    if (Clock::now() - readAt_ > timing_.live) others_ = std::make_shared<std::vector<ProcessRecord>>();
    return others_;
}

void SharedRoomDirectory::Ask(Claim claim) {
    const std::scoped_lock lock(mutex_);
    claims_.push_back(std::move(claim));
    wake_.notify_one();
}

std::vector<ClaimAnswer> SharedRoomDirectory::TakeAnswers() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(answers_, {});
}

void SharedRoomDirectory::Serve(const std::stop_token& stop) {
    ProcessRecord written;
    bool hasWritten = false;
    auto renewDue = Clock::now();
    auto sweepDue = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wake_.wait_until(lock, stop, renewDue, [&] {
            const bool changed =
                toWrite_ && (!hasWritten || EncodeRecord(*toWrite_) != EncodeRecord(written));
            return changed || !claims_.empty();
        });
        if (stop.stop_requested()) break;

        std::optional<ProcessRecord> fresh = std::exchange(toWrite_, std::nullopt);
        std::deque<Claim> claims = std::exchange(claims_, {});
        lock.unlock();

        const bool changed = fresh && (!hasWritten || EncodeRecord(*fresh) != EncodeRecord(written));
        if (fresh) {
            written = std::move(*fresh);
            hasWritten = true;
            address_ = written.address;
        }
        if (!claims.empty()) {
            std::vector<ClaimAnswer> answers;
            for (const Claim& claim : claims) answers.push_back(Answer(claim));
            const std::scoped_lock answering(mutex_);
            std::ranges::move(answers, std::back_inserter(answers_));
        }
        const auto now = Clock::now();
        if (hasWritten && (changed || now >= renewDue)) {
            Write(written);
            ReleaseSettled(written);
        }
        if (now >= renewDue) {
            ReadOthers();
            renewDue = now + timing_.renew;
        }
        if (now >= sweepDue) {
            Try([&] { table_->Sweep(std::chrono::milliseconds(kStale).count()); });
            sweepDue = now + kStale;
        }

        lock.lock();
    }
}

void SharedRoomDirectory::Write(const ProcessRecord& own) {
    Try([&] { table_->Renew(process_, EncodeRecord(own)); });
}

void SharedRoomDirectory::ReadOthers() {
    auto others = std::make_shared<std::vector<ProcessRecord>>();
    const bool read = Try([&] {
        for (const std::string& bytes : table_->OthersRecords(process_, timing_.live.count())) {
            if (auto record = DecodeRecord(bytes)) others->push_back(std::move(*record));
        }
    });
    // Otherwise what was read last stays good for a moment: Others() lets it go.
    if (!read) return;
    const std::scoped_lock lock(mutex_);
    others_ = std::move(others);
    readAt_ = Clock::now();
}

ClaimAnswer SharedRoomDirectory::Answer(const Claim& claim) {
    ClaimAnswer answer{.ticket = claim.ticket};
    if (address_.empty()) return answer;  // Not yet published, so no other process can know of it.
    std::optional<service::RoomDirectoryTable::Holder> holder;
    const bool claimed = Try([&] {
        holder = table_->Claim(claim.gameVersion, PlaceOf(claim.room), process_, address_, claim.room,
                               timing_.hold.count(), timing_.live.count());
    });
    if (!claimed) return answer;
    if (holder) {
        answer.room = std::move(holder->room);
        answer.address = std::move(holder->address);
    } else {
        held_.push_back({claim.gameVersion, claim.room, Clock::now()});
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
        if (joinable || !held.seen) return false;
        Try([&] { table_->Release(held.gameVersion, PlaceOf(held.room), process_, held.room); });
        return true;
    });
}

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
