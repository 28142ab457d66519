/*
 * Watches a database from two threads that share one state under its mutex. The asker runs a
 * query, notes when it began and how it ended, and may block for as long as the database does. The
 * judge never touches the database, so it can still report a change while the asker hangs. The
 * destructor ends the judge first, then gives the asker a limited time to close its connection.
 */
#include "service/storage/database_watch.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tw::service {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 1s;
constexpr auto kAskingInterval = 500ms;
constexpr auto kJudgingInterval = 100ms;

}  // namespace

struct DatabaseWatch::State {
    State(std::unique_ptr<Database> database, std::function<void(const std::string&)> report)
        : database(std::move(database)), report(std::move(report)) {}

    /// Once asked while the database hangs, only the end of the process ends it.
    void KeepAsking() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            // The start is noted under the lock and the query runs outside it, so that the judge
            // and Answers() can see how long it has been waiting.
            askedAt = Clock::now();
            lock.unlock();
            std::string fault;
            try {
                database->Run("SELECT short_id FROM identities LIMIT 1", {});
            } catch (const std::exception& error) {
                fault = error.what();
            }
            lock.lock();
            const Clock::duration waited = Clock::now() - *askedAt;
            askedAt.reset();
            // A late answer still counts as a fault. One that takes 1.5 s is reported lost after
            // about 1 s and stays lost when it arrives; only the next prompt answer clears
            // lastFault.
            lastFault =
                fault.empty() && waited > kPatience ? "it took longer than a second to answer" : fault;
            alarm.wait_for(lock, kAskingInterval, [this] { return stopping; });
        }
        lock.unlock();
        // Closing may block too, so it happens without the lock; askerEnded is set only
        // afterwards, which is what the destructor waits for.
        database.reset();
        lock.lock();
        askerEnded = true;
        alarm.notify_all();
    }

    void KeepJudging(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (!alarm.wait_for(lock, stop, kJudgingInterval, [&stop] { return stop.stop_requested(); })) {
            const bool answers = AnswersLocked();
            if (answers == reportedAnswers) continue;
            reportedAnswers = answers;
            const std::string line = answers   ? "The database answers again"
                                     : askedAt ? "The database is lost: it has not answered for a second"
                                               : "The database is lost: " + lastFault;
            // The line is built under the lock because it reads lastFault. The report runs without
            // it, so a slow log holds up nobody and may itself call Answers().
            lock.unlock();
            report(line);
            lock.lock();
        }
    }

    bool AnswersLocked() const {
        return lastFault.empty() && !(askedAt && Clock::now() - *askedAt > kPatience);
    }

    std::unique_ptr<Database> database;
    std::function<void(const std::string&)> report;
    mutable std::mutex mutex;
    std::condition_variable_any alarm;
    bool stopping = false;
    bool askerEnded = false;
    std::optional<Clock::time_point> askedAt;  ///< Of the question being asked.
    std::string lastFault;                     ///< Of the last answer; empty when all was well.
    bool reportedAnswers = true;
    std::jthread judge;
};

DatabaseWatch::DatabaseWatch(std::unique_ptr<Database> database,
                             std::function<void(const std::string&)> report)
    : state_(std::make_shared<State>(std::move(database), std::move(report))) {
    // The asker holds the state, so that one that waits for a hanging database may outlive this object.
    std::thread([state = state_] { state->KeepAsking(); }).detach();
    state_->judge =
        std::jthread([state = state_.get()](const std::stop_token& stop) { state->KeepJudging(stop); });
}

DatabaseWatch::~DatabaseWatch() {
    // Assigning an empty jthread requests a stop and joins. This must come before the lock is
    // taken, because the judge needs the mutex to leave its wait. After it, no report is made.
    state_->judge = {};
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->alarm.notify_all();
    // Its database is closed by the time this ends, unless it hangs.
    state_->alarm.wait_for(lock, kPatience, [this] { return state_->askerEnded; });
}

bool DatabaseWatch::Answers() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->AnswersLocked();
}

}  // namespace tw::service
