#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tw::service {

/// Runs the work that may wait on something slow, such as a database, on threads of its own, so that
/// the threads that read and answer requests never wait with it. Each piece of work has a deadline,
/// and each address block a share of the threads and of the places in the queue. Any thread may call it.
class WorkPool {
public:
    using Clock = std::chrono::steady_clock;
    /// Called once for each piece of work: with true when it ran to its end before its deadline, else
    /// with false at the deadline, whether or not it has begun. It must not throw.
    using Done = std::function<void(bool finished)>;

    /// `perBlock` pieces of work of one block may wait or run at once; a block runs on at most three quarters
    /// of the threads at once, and on at least one, so that a quarter is always left for the others, and the
    /// blocks that wait take their turns.
    WorkPool(unsigned threads, unsigned perBlock);
    /// Ends every piece of work that waits, then waits for those that run.
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    /// False, and nothing is called, when the block already has its share waiting or running, or when
    /// the pool is stopping. `work` must own whatever it uses, as it may run on after its deadline.
    bool Submit(const std::string& block, Clock::time_point deadline, std::function<void()> work, Done done);

    /// Calls every `done` that is still due, with false, and takes no more work.
    void Stop();

private:
    struct Ticket;
    using Due = std::multimap<Clock::time_point, std::shared_ptr<Ticket>>;
    struct Ticket {
        std::atomic<bool> settled = false;
        Done done;
        std::optional<Due::iterator> due;  ///< With the lock held: its place among the deadlines to watch.
        void Settle(bool finished) {
            if (settled.exchange(true)) return;
            done(finished);
            done = nullptr;  // What it holds goes now, not at the deadline.
        }
    };
    struct Job {
        std::shared_ptr<Ticket> ticket;
        std::function<void()> work;
    };
    struct Block {
        std::deque<Job> waiting;
        unsigned running = 0;
    };

    void Work(std::stop_token stop);
    void CallLate(std::stop_token stop);
    /// With the lock held: the next job whose block may run one more, taken from the blocks in turn.
    bool TakeNext(std::string& block, Job& job);

    const unsigned perBlock_;
    unsigned runningPerBlock_;
    std::mutex mutex_;
    std::condition_variable_any ready_;
    bool stopping_ = false;
    std::unordered_map<std::string, Block> blocks_;  ///< Only those with work waiting or running.
    std::list<std::string> turns_;                   ///< The blocks with work waiting, the next first.
    Due due_;                                        ///< The work not yet done, by its deadline.
    std::vector<std::jthread> threads_;
    std::jthread timer_;
};

}  // namespace tw::service
