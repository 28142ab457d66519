#include "service/http/work_pool.hpp"

#include <algorithm>

namespace tw::service {

WorkPool::WorkPool(unsigned threads, unsigned perBlock)
    : perBlock_(perBlock), runningPerBlock_(std::max(1u, threads / 4)) {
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
        if (of.waiting.empty()) turns_.push_back(block);
        of.waiting.push_back({ticket, std::move(work)});
        due_.emplace(deadline, std::move(ticket));
    }
    ready_.notify_one();
    deadlines_.notify_one();
    return true;
}

void WorkPool::Stop() {
    std::multimap<Clock::time_point, std::shared_ptr<Ticket>> due;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        due.swap(due_);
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
        if (!ready_.wait(lock, stop, [&] { return TakeNext(block, job); })) return;
        lock.unlock();
        // Work whose answer is already given is not begun.
        if (!job.ticket->settled) {
            job.work();
            job.ticket->Settle(true);
        }
        job = {};
        lock.lock();
        Block& of = blocks_.at(block);
        if (--of.running == 0 && of.waiting.empty()) blocks_.erase(block);
        ready_.notify_all();
    }
}

void WorkPool::CallLate(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const Clock::time_point next =
            due_.empty() ? Clock::now() + std::chrono::seconds(1) : due_.begin()->first;
        deadlines_.wait_until(lock, stop, next, [&] { return !due_.empty() && due_.begin()->first < next; });
        std::vector<std::shared_ptr<Ticket>> late;
        const Clock::time_point now = Clock::now();
        while (!due_.empty() && due_.begin()->first <= now) {
            if (!due_.begin()->second->settled) late.push_back(std::move(due_.begin()->second));
            due_.erase(due_.begin());
        }
        lock.unlock();
        for (const auto& ticket : late) ticket->Settle(false);
        lock.lock();
    }
}

}  // namespace tw::service
