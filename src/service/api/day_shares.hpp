#pragma once

#include <cstdint>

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

/// Takes the bytes from the day's shares, or throws a Refusal (429) when one is used up. Call it in the
/// transaction of the write, which gives the bytes back if it fails. The operator takes no share.
void TakeDayShares(Storage& storage, const DayShares& shares, const Caller& caller, DayShare share,
                   std::int64_t bytes, Seconds now);

/// Forgets the days before today.
void ForgetPastDays(Storage& storage, Seconds now);

}  // namespace tw::service
