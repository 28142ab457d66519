#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "service/api/forward_clock.hpp"
#include "service/api/gate.hpp"
#include "service/api/objects.hpp"
#include "service/api/tables.hpp"
#include "service/http/message.hpp"
#include "service/quiet_reports.hpp"
#include "service/service_settings.hpp"
#include "service/storage/database_watch.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// The HTTP side of the service, without the sockets: docs/server.md lists its requests.
/// Any thread may call it.
class Api {
public:
    /// Opens the database and enters the featured parks. Throws std::runtime_error when it cannot.
    explicit Api(ServiceSettings settings);

    /// Judges a request by its head: how often its sender asks and whether its body may be that long, at
    /// once; who asks, with the database, in its admission's `consult`.
    Admission Admit(const Request& head) noexcept;
    /// Admits and answers a request whose body is already in.
    Response Handle(const Request& request) noexcept;

    /// What the player's id was claimed with, for the rooms to check a hello against: see
    /// Gate::ProofOf. Throws std::runtime_error when the database cannot say.
    std::optional<std::string> ProofOf(std::string_view userId);

    /// Deletes what has expired.
    void Sweep() noexcept;

    /// Leaves `x` X for a player to collect and, unless `parkJson` is empty, that park to be restored.
    /// Throws std::runtime_error, and leaves nothing, when the gift is malformed, when a gift of that
    /// amount is still waiting for the player (it would take its place), or when no player has claimed the
    /// id, unless `toUnclaimedId`.
    void GrantGift(const std::string& shortId, int x, const std::string& parkJson,
                   bool toUnclaimedId = false);

    /// Starts asking the database, for the log and for `GET /ready`, until this object ends.
    void WatchDatabase();

private:
    void SeedFeaturedParks();
    Admission Screen(const Request& head);
    /// What the judge throws, as a refusal.
    template <class Judge>
    Admission Judged(Judge judge) noexcept;
    Response Serve(const Request& request, const Caller& caller) noexcept;
    Response Route(const Request& request, const Caller& caller);
    Response RouteTables(const Request& request, const Caller& caller, std::int64_t nowMs);
    Response RouteObjects(const Request& request, const Caller& caller);
    Seconds Now() const { return settings_.clockMs() / 1000; }
    void LeaveGift(const std::string& shortId, int x, const std::string& parkJson, int progress);

    ServiceSettings settings_;
    /// The bounds' time, which a clock that is set back does not take back.
    ForwardClock boundsClock_;
    QuietReports reports_;
    bool readsNeverWait_;  ///< As SQLite's readers, beside a writer of another process.
    Storage storage_;
    DayShareBook shares_;
    Gate gate_;
    Tables tables_;
    Objects objects_;
    std::unique_ptr<DatabaseWatch> watch_;
};

}  // namespace tw::service
