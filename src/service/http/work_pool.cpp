/*
 * Queues work by address block and hands it to worker threads in rotation, while one timer thread
 * watches the deadlines. The queue, the deadline map and the worker share a ticket for each piece;
 * whichever of worker, timer or Stop settles it first makes the one call of `done`. Shared state
 * changes under `mutex_`, but work and `done` run with it released, so either may call Submit.
 */
#include "service/http/work_pool.hpp"

#include <algorithm>
#include <utility>

namespace tw::service {

// With 8 threads a block may run on 6, as 8 - 8 / 4 = 6; with 1 thread, on 1.
WorkPool::WorkPool(unsigned threads, unsigned perBlock)
    : perBlock_(perBlock), runningPerBlock_(std::max(1u, threads - threads / 4)) {
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
    timer_ = std::jthread([this](std::stop_token stop) { CallLate(stop); });
}

WorkPool::~WorkPool() {
    Stop();
    for (std::jthread& thread : threads_) thread.request_stop();
    timer_.request_stop();
}

bool WorkPool::Submit(const std::string& block, Clock::time_point deadline, std::function<void()> work,
                      Done done) {
    auto ticket = std::make_shared<Ticket>();
    ticket->done = std::move(done);
    {
        const std::scoped_lock lock(mutex_);
        const auto found = blocks_.find(block);
        if (stopping_ ||
            (found != blocks_.end() && found->second.waiting.size() + found->second.running >= perBlock_)) {
            return false;
        }
        Block& of = found != blocks_.end() ? found->second : blocks_[block];
        // A block stands in `turns_` once, however much it has waiting, so a long queue earns no
        // extra turns.
        if (of.waiting.empty()) turns_.push_back(block);
        of.waiting.push_back({ticket, std::move(work)});
        ticket->due = due_.emplace(deadline, ticket);
    }
    ready_.notify_one();
    return true;
}

void WorkPool::Stop() {
    Due due;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        due.swap(due_);
        // These entries now live in the local map, so a worker that finishes later must not erase
        // them from `due_`.
        for (auto& [deadline, ticket] : due) ticket->due.reset();
        for (auto& [name, block] : blocks_) block.waiting.clear();
        turns_.clear();
    }
    for (auto& [deadline, ticket] : due) ticket->Settle(false);
    ready_.notify_all();
}

bool WorkPool::TakeNext(std::string& block, Job& job) {
    for (auto turn = turns_.begin(); turn != turns_.end(); ++turn) {
        Block& of = blocks_.at(*turn);
        if (of.running >= runningPerBlock_) continue;
        block = *turn;
        job = std::move(of.waiting.front());
        of.waiting.pop_front();
        ++of.running;
        turns_.erase(turn);
        // It goes to the back: if A has two jobs and B one, they start in the order A, B, A.
        if (!of.waiting.empty()) turns_.push_back(block);
        return true;
    }
    return false;
}

void WorkPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::string block;
        Job job;
        // The predicate itself takes the job, under the lock; after Stop has emptied the queues it
        // finds none, and the stop request ends the thread.
        if (!ready_.wait(lock, stop, [&] { return TakeNext(block, job); })) return;
        lock.unlock();
        // Work whose answer is already given is not begun.
        if (!job.ticket->settled) {
            job.work();
            job.ticket->Settle(true);
        }
        job.work = nullptr;
        lock.lock();
        // Empty when the timer or Stop has already removed the entry.
        if (job.ticket->due) due_.erase(*std::exchange(job.ticket->due, std::nullopt));
        Block& of = blocks_.at(block);
        --of.running;
        // The block may have work that waited for this thread's place.
        if (!of.waiting.empty()) ready_.notify_one();
        if (of.running == 0 && of.waiting.empty()) blocks_.erase(block);
    }
}

void WorkPool::CallLate(std::stop_token stop) {
    // Deadlines are kept to within a tick, which spares the thread a wake for each piece of work.
    constexpr std::chrono::milliseconds kTick{50};
    std::unique_lock lock(mutex_);
    std::condition_variable_any tick;
    while (!tick.wait_for(lock, stop, kTick, [&] { return stop.stop_requested(); })) {
        std::vector<std::shared_ptr<Ticket>> late;
        const Clock::time_point now = Clock::now();
        while (!due_.empty() && due_.begin()->first <= now) {
            late.push_back(std::move(due_.begin()->second));
            late.back()->due.reset();
            due_.erase(due_.begin());
        }
        lock.unlock();
        // A late job that has not begun stays queued and counts towards `perBlock_` until a worker
        // takes it and drops it.
        for (const auto& ticket : late) ticket->Settle(false);
        lock.lock();
    }
}

}  // namespace tw::service
