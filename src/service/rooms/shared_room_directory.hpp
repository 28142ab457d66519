#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "service/rooms/room_directory.hpp"

namespace tw::service {
class RoomDirectoryTable;
}

namespace tw::rooms {

/// The directory in a database that several processes share, kept up by a thread of its own.
class SharedRoomDirectory final : public RoomDirectory {
public:
    struct Timing {
        std::chrono::milliseconds renew{1000};  ///< How often the record is renewed and the others read.
        std::chrono::milliseconds live{4000};   ///< A record older than this is a process that is gone.
        /// How long a claim keeps a place, which is as long as other processes may not yet list its room.
        std::chrono::milliseconds hold{5000};
    };

    /// `report` hears of troubles with the database, once each time they begin, on the directory's thread.
    SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                        std::function<void(const std::string&)> report, Timing timing);
    SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                        std::function<void(const std::string&)> report)
        : SharedRoomDirectory(std::move(table), std::move(report), Timing{}) {}
    /// Withdraws this process's record, so that the others drop its rooms at once.
    ~SharedRoomDirectory() override;

    void Publish(ProcessRecord own) override;
    std::shared_ptr<const std::vector<ProcessRecord>> Others() override;
    void Ask(Claim claim) override;
    std::vector<ClaimAnswer> TakeAnswers() override;

private:
    using Clock = std::chrono::steady_clock;

    /// A place that this process has claimed, until its room is made and then full, closed or gone.
    struct Held {
        std::string gameVersion;
        std::string room;
        Clock::time_point since;
        bool seen = false;  ///< Its room has been published.
    };

    void Serve(const std::stop_token& stop);
    void Write(const ProcessRecord& own);
    void ReadOthers();
    ClaimAnswer Answer(const Claim& claim);
    void ReleaseSettled(const ProcessRecord& own);
    /// Runs one exchange with the database, and returns whether it went through.
    bool Try(const std::function<void()>& exchange);

    std::unique_ptr<service::RoomDirectoryTable> table_;
    std::function<void(const std::string&)> report_;
    const Timing timing_;
    const std::string process_;  ///< Random, so that a restarted process is a new one.

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<ProcessRecord> toWrite_;
    std::deque<Claim> claims_;
    std::vector<ClaimAnswer> answers_;
    std::shared_ptr<const std::vector<ProcessRecord>> others_ =
        std::make_shared<std::vector<ProcessRecord>>();
    Clock::time_point readAt_ = Clock::now();  ///< When `others_` was read.

    // The thread's own.
    std::string address_;
    std::vector<Held> held_;
    bool troubled_ = false;

    std::jthread thread_;  ///< Last, so that it stops before the rest goes.
};

/// A process's record as it is stored, and back. Empty for bytes that are not one.
std::string EncodeRecord(const ProcessRecord& record);
std::optional<ProcessRecord> DecodeRecord(std::string_view bytes);

}  // namespace tw::rooms
