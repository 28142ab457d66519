/*
 * Holds writers to daily byte limits without a database write for each request. Take checks and
 * charges accounts in memory, the Taken it returns gives the bytes back unless Keep is called, and
 * a thread carries pending bytes to the database about once a second. Limits are checked against
 * an account's known plus pending. Write takes writing_ before mutex_, and no database call is
 * made while mutex_ is held, so a slow database does not block those who only need the accounts.
 */
#include "service/api/day_shares.hpp"

#include <condition_variable>
#include <utility>

#include "service/http/message.hpp"

namespace tw::service {
namespace {

constexpr Seconds kDaySeconds = 86'400;
constexpr std::chrono::seconds kWriteInterval{1};

}  // namespace

DayShareBook::Taken& DayShareBook::Taken::operator=(Taken&& other) noexcept {
    if (this != &other) {
        // What this object still holds goes back first, as its holders and bytes are about to be
        // overwritten. Emptying the other's book_ then leaves one owner, so the bytes cannot go
        // back twice.
        GiveBack();
        book_ = std::exchange(other.book_, nullptr);
        holders_ = std::move(other.holders_);
        day_ = other.day_;
        bytes_ = other.bytes_;
    }
    return *this;
}

void DayShareBook::Taken::GiveBack() {
    if (book_) book_->Give(holders_, day_, bytes_);
    book_ = nullptr;
}

DayShareBook::DayShareBook(Storage& storage, const DayShares& shares)
    : storage_(storage), shares_(shares), writer_([this](std::stop_token stop) { KeepWriting(stop); }) {}

// The thread is joined before the last Write, which carries what was counted since its final
// round. A Taken that is not kept must end before the book, as it calls back into it.
DayShareBook::~DayShareBook() {
    writer_.request_stop();
    writer_.join();
    Write();
}

DayShareBook::Taken DayShareBook::Take(const Caller& caller, DayShare share, std::int64_t bytes,
                                       Seconds now) {
    Taken taken;
    if (caller.isOperator) return taken;
    // Whole days since the epoch: 86,399 gives day 0 and 86,400 gives day 1.
    const std::int64_t day = now / kDaySeconds;
    struct Bound {
        std::string holder;
        std::int64_t most;
    };
    std::vector<Bound> bounds;
    if (share == DayShare::Rows) {
        bounds = {{"rows:player:" + caller.userId, shares_.rowBytesPerPlayer},
                  {"rows:block:" + caller.block, shares_.rowBytesPerBlock}};
    } else {
        bounds = {{"objects:block:" + caller.block, shares_.objectBytesPerBlock}};
    }
    // What the database holds is read outside the lock, as it may keep the reader waiting.
    for (const Bound& bound : bounds) {
        {
            const std::scoped_lock lock(mutex_);
            const auto account = accounts_.find(bound.holder);
            if (account != accounts_.end() && account->second.day == day && account->second.isRead) continue;
        }
        const std::int64_t held = storage_.ShareOf(bound.holder, day);
        const std::scoped_lock lock(mutex_);
        Account& account = accounts_[bound.holder];
        if (account.day != day) account = {.day = day};
        // Another thread may have read the same share while the lock was free; checking again
        // keeps it from being added twice.
        if (!account.isRead) account.known += held;
        account.isRead = true;
    }
    // Every bound is checked before one is charged, under a single lock, so a refusal charges
    // nothing and two threads cannot both take the last bytes. With a bound of 1,048,576, known
    // 1,000,000 and pending 40,000, a write of 8,576 passes and one of 8,577 is refused.
    const std::scoped_lock lock(mutex_);
    for (const Bound& bound : bounds) {
        // A day that ended meanwhile was forgotten with its account.
        Account& account = accounts_[bound.holder];
        if (account.day != day) account = {.day = day};
        Require(account.known + account.pending + bytes <= bound.most, Status::TooManyRequests,
                "Today's writes from this address block fill their share");
    }
    for (const Bound& bound : bounds) {
        Account& account = accounts_[bound.holder];
        account.pending += bytes;
        account.isUsed = true;
        taken.holders_.push_back(bound.holder);
    }
    taken.book_ = this;
    taken.day_ = day;
    taken.bytes_ = bytes;
    return taken;
}

void DayShareBook::Give(const std::vector<std::string>& holders, std::int64_t day, std::int64_t bytes) {
    const std::scoped_lock lock(mutex_);
    for (const std::string& holder : holders) {
        const auto account = accounts_.find(holder);
        // A share that was written already is written again less what goes back.
        if (account != accounts_.end() && account->second.day == day) account->second.pending -= bytes;
    }
}

void DayShareBook::Write() noexcept {
    const std::scoped_lock turn(writing_);
    struct Change {
        std::string holder;
        std::int64_t day;
        std::int64_t bytes;
    };
    std::vector<Change> changes;
    {
        const std::scoped_lock lock(mutex_);
        for (auto& [holder, account] : accounts_) {
            // Only zero is skipped: a share given back after its writing leaves pending negative,
            // say -500, and that must reach the database too.
            if (account.pending == 0) continue;
            changes.push_back({holder, account.day, account.pending});
            // Known plus pending stays the same, so a Take during the transaction still sees these
            // bytes.
            account.known += std::exchange(account.pending, 0);
        }
    }
    if (changes.empty()) return;
    // In the order of the holders, the same in every process, so that two writers never wait on each other.
    std::vector<std::int64_t> totals;
    try {
        storage_.Together([&] {
            // Totals are matched to changes by index, so a repeated run must start from an empty
            // list.
            totals.clear();
            for (const Change& change : changes) {
                totals.push_back(storage_.AddShare(change.holder, change.day, change.bytes));
            }
        });
    } catch (...) {
        // Tried again at the next writing.
        const std::scoped_lock lock(mutex_);
        // Adds to pending instead of setting it, as others may have taken or given back bytes
        // meanwhile.
        for (const Change& change : changes) {
            const auto account = accounts_.find(change.holder);
            if (account == accounts_.end() || account->second.day != change.day) continue;
            account->second.known -= change.bytes;
            account->second.pending += change.bytes;
        }
        return;
    }
    const std::scoped_lock lock(mutex_);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto account = accounts_.find(changes[i].holder);
        if (account != accounts_.end() && account->second.day == changes[i].day) {
            // The total includes what other processes added: known 1,000 and a total of 1,400 give
            // 1,400.
            account->second.known = std::max(account->second.known, totals[i]);
        }
    }
}

void DayShareBook::ForgetPastDays(Seconds now) {
    const std::int64_t today = now / kDaySeconds;
    {
        // Not while a writing is under way: what it carries is in no account until it is done, and should it
        // fail, it goes back to an account that must still be there.
        const std::scoped_lock lock(writing_, mutex_);
        std::erase_if(accounts_, [&](const auto& entry) {
            return entry.second.day < today || (!entry.second.isUsed && entry.second.pending == 0);
        });
        // An account must be used again before the next call to outlast it, unless it has bytes
        // pending for the current day.
        for (auto& [holder, account] : accounts_) account.isUsed = false;
    }
    storage_.DeletePastShares(today);
}

// The wait ends early only when a stop is requested, which also ends the loop; a timeout leads to
// a Write. The local mutex guards nothing and is there because the wait needs a lock.
void DayShareBook::KeepWriting(std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, kWriteInterval, [&] { return stop.stop_requested(); })) Write();
}

}  // namespace tw::service
