#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace tw::service {

/// Passes a trouble on the first time it is met, then only counts it, passing on the count once a minute
/// for as long as it goes on, so that an outage of the database cannot flood the log. A trouble that
/// stays away for a whole minute is passed on afresh when it comes back. Any thread may call it.
class QuietReports {
public:
    QuietReports(std::function<void(const std::string&)> report, std::function<std::int64_t()> clockMs);

    void Report(const std::string& trouble);
    /// Passes on the counts of a minute that is over. Called at least once a minute.
    void Tick();

private:
    void CloseMinuteIfOver();

    std::function<void(const std::string&)> report_;
    std::function<std::int64_t()> clockMs_;
    std::mutex mutex_;
    std::int64_t minuteStartMs_;
    std::map<std::string, long> repeats_;  ///< In this minute, of each trouble that was passed on.
    long others_ = 0;                      ///< Of troubles beyond the kinds that are told apart.
};

}  // namespace tw::service
