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
        /// How often the process's row is renewed and the others' players read.
        std::chrono::milliseconds renew{1000};
        /// A row older than this is a process that is gone. A row is renewed only while its rooms were
        /// published within a third of this, so a hub that hangs leaves the lists within four thirds.
        std::chrono::milliseconds live{3000};
        /// How long a claim keeps a place, which is as long as other processes may not yet list its room.
        std::chrono::milliseconds hold{5000};
    };

    /// `report` hears of troubles with the database, once each time they begin, on the directory's thread.
    SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                        std::function<void(const std::string&)> report, Timing timing);
    SharedRoomDirectory(std::unique_ptr<service::RoomDirectoryTable> table,
                        std::function<void(const std::string&)> report)
        : SharedRoomDirectory(std::move(table), std::move(report), Timing{}) {}
    /// Withdraws this process's rows, so that the others drop its rooms at once.
    ~SharedRoomDirectory() override;

    void Publish(ProcessRecord own) override;
    int PlayersElsewhere(const std::string& gameVersion) override;
    void Ask(Question question) override;
    std::vector<Answer> TakeAnswers() override;

private:
    using Clock = std::chrono::steady_clock;
    using RoomKey = std::pair<std::string, std::string>;  ///< Game version and name.

    /// A place that this process has claimed, until its room is made and then full, closed or gone.
    struct Held {
        std::string gameVersion;
        std::string room;
        Clock::time_point since;
        bool seen = false;  ///< Its room has been published.
    };

    void Serve(const std::stop_token& stop);
    void Write(const ProcessRecord& own);
    void Renew(const ProcessRecord& own);
    Answer Reply(const Question& question);
    Answer Claim(const Question& question);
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
    Clock::time_point publishedAt_;  ///< When the hub last published.
    std::deque<Question> questions_;
    std::vector<Answer> answers_;
    std::map<std::string, int> playersElsewhere_;
    Clock::time_point readAt_ = Clock::now();  ///< When `playersElsewhere_` was read.

    // The thread's own.
    std::string address_;
    bool addressShared_ = true;              ///< Another process may still name this one's address.
    std::map<RoomKey, SharedRoom> written_;  ///< The rows of this process's rooms, as last written.
    std::vector<Held> held_;
    bool troubled_ = false;

    std::jthread thread_;  ///< Last, so that it stops before the rest goes.
};

/// A process's count of players by game version as it is stored, and back. Empty for bytes that are
/// not one.
std::string EncodePlayers(const std::map<std::string, int>& players);
std::optional<std::map<std::string, int>> DecodePlayers(std::string_view bytes);

}  // namespace tw::rooms
