#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/api/caller.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// What players' writes may add to the disk in a day (UTC). Ids cost nothing, so the bound that holds is
/// the address block's; the player's own keeps one id from using up a block that others share. A player's
/// objects are also held to what they keep at once (64 MiB).
struct DayShares {
    /// A player writes a few hundred visits a day of about a kilobyte, and now and then an error report.
    std::int64_t rowBytesPerPlayer = 1 << 20;
    /// A school or a household behind one block, all day long.
    std::int64_t rowBytesPerBlock = 64 << 20;
    /// Some thirty replays of the largest kind, far more than a class publishes.
    std::int64_t objectBytesPerBlock = 256 << 20;
};

enum class DayShare { Rows, Objects };

/// Counts the day's shares in memory, and adds what it counted to the database once a second, so that no
/// write waits on another for a share's row: a busy block's writes would otherwise take turns at its one
/// row, each for as long as its transaction lasts. A share that the database holds is read once, at its
/// first use; what other processes add is learnt at each writing. Any thread may call it.
class DayShareBook {
public:
    /// What a write took, which goes back unless it is kept.
    class Taken {
    public:
        Taken() = default;
        Taken(Taken&& other) noexcept { *this = std::move(other); }
        Taken& operator=(Taken&& other) noexcept;
        ~Taken() { GiveBack(); }
        /// Once the write is committed.
        void Keep() { book_ = nullptr; }

    private:
        friend class DayShareBook;
        void GiveBack();

        DayShareBook* book_ = nullptr;
        std::vector<std::string> holders_;
        std::int64_t day_ = 0;
        std::int64_t bytes_ = 0;
    };

    DayShareBook(Storage& storage, const DayShares& shares);
    /// Writes what it counted.
    ~DayShareBook();
    DayShareBook(const DayShareBook&) = delete;
    DayShareBook& operator=(const DayShareBook&) = delete;

    /// Takes the bytes from the day's shares of the caller, or throws a Refusal (429) when one is used up.
    /// The operator takes no share. Throws what the database throws when a share must be read.
    Taken Take(const Caller& caller, DayShare share, std::int64_t bytes, Seconds now);

    /// Adds what was counted since the last time to the database, and learns what others added.
    void Write() noexcept;
    /// Forgets the days before today, here and in the database, and the accounts unused since the last
    /// call, which the database keeps. It waits for a writing that is under way.
    void ForgetPastDays(Seconds now);

private:
    struct Account {
        std::int64_t day = 0;
        std::int64_t known = 0;    ///< As the database had it, with what this process added since.
        std::int64_t pending = 0;  ///< Taken here and not yet written.
        bool isRead = false;
        bool isUsed = true;  ///< Since the last forgetting: those that are not are read again when used.
    };

    void Give(const std::vector<std::string>& holders, std::int64_t day, std::int64_t bytes);
    void KeepWriting(std::stop_token stop);

    Storage& storage_;
    const DayShares shares_;
    std::mutex mutex_;
    std::map<std::string, Account> accounts_;
    std::mutex writing_;  ///< One writer at a time, so that no count is added twice.
    std::jthread writer_;
};

}  // namespace tw::service
