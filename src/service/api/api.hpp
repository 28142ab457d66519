#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "service/api/forward_clock.hpp"
#include "service/api/gate.hpp"
#include "service/api/objects.hpp"
#include "service/api/tables.hpp"
#include "service/http/message.hpp"
#include "service/quiet_reports.hpp"
#include "service/service_settings.hpp"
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
    /// Throws std::runtime_error when the gift is malformed.
    void GrantGift(const std::string& shortId, int x, const std::string& parkJson);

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
};

}  // namespace tw::service
