/*
 * Thins repeated messages down to first sightings and counts: both entry points take the lock and
 * close a minute that has run out before they do anything else, and `report_` runs with that lock
 * held, so it must not call back into the same object.
 */
#include "service/quiet_reports.hpp"

#include <fmt/core.h>

namespace tw::service {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;
/// Troubles whose texts carry changing details must not fill the memory either.
constexpr std::size_t kMaxKinds = 32;

}  // namespace

QuietReports::QuietReports(std::function<void(const std::string&)> report,
                           std::function<std::int64_t()> clockMs)
    : report_(std::move(report)), clockMs_(std::move(clockMs)), minuteStartMs_(clockMs_()) {}

void QuietReports::Report(const std::string& trouble) {
    const std::scoped_lock lock(mutex_);
    CloseMinuteIfOver();
    if (const auto known = repeats_.find(trouble); known != repeats_.end()) {
        ++known->second;
    } else if (repeats_.size() < kMaxKinds) {
        repeats_.emplace(trouble, 0);
        report_(trouble);
    } else {
        ++others_;
    }
}

void QuietReports::Tick() {
    const std::scoped_lock lock(mutex_);
    CloseMinuteIfOver();
}

void QuietReports::CloseMinuteIfOver() {
    const std::int64_t nowMs = clockMs_();
    if (nowMs - minuteStartMs_ < kMinuteMs) return;
    minuteStartMs_ = nowMs;
    // A text met once and then 5 times more gives "(and 5 more in the last minute)" and starts
    // again at 0. If the next minute adds none it is erased, which frees one of the 32 places.
    for (auto kind = repeats_.begin(); kind != repeats_.end();) {
        if (kind->second == 0) {
            kind = repeats_.erase(kind);
            continue;
        }
        report_(fmt::format("{} (and {} more in the last minute)", kind->first, kind->second));
        kind++->second = 0;
    }
    if (others_ > 0) report_(fmt::format("{} other troubles in the last minute", others_));
    others_ = 0;
}

}  // namespace tw::service
