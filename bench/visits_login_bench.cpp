// A park's owner logs in after a thousand visit rows came in, against a real tarnwick-server on loopback.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/driver.hpp"
#include "engine/platform/date_time.hpp"
#include "net/cloud/names.hpp"
#include "online/connect.hpp"
#include "online/connect_tables.hpp"
#include "state/db.hpp"
#include "store/vorlix.hpp"
#include "support/cloud_player.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

constexpr int kRowsSinceTheMark = 1000;

/// The part of the login that waits for the visits: the newest rows for the list, then every row since
/// the mark a page at a time, each page paid and kept with its mark. Each visitor entered once; the mark
/// goes back before them all for each run. It should take well under a second.
void OwnersLoginWithAThousandVisits(benchmark::State& state) {
    const TempDir folder;
    const ServerProcess server("--data", folder.Path("service"));
    Driver owner({.dataFolder = folder.Path("owner"), .server = server.address});
    DB& db = DB::instance();
    const DateTime mark = db.GetUtcTime(false);
    const std::int64_t firstMs = mark.UnixMilliseconds() + 1;
    for (int n = 0; n < kRowsSinceTheMark; ++n) {
        const std::string visitor = fmt::format("v{:04}{:a<27}", n, "");
        CloudPlayer guest(server.address, visitor);
        const auto stamp = DateTime::FromUnixMilliseconds(static_cast<double>(firstMs + n)).ToNumber();
        const CloudPlayer::Answer answer =
            guest.Put(cloud::table::kVisit, VisitRow(db.UserID, visitor, stamp));
        if (!answer.Ok())
            return state.SkipWithError(("A visit was refused: " + answer.body + answer.error).c_str());
    }
    // The rows settle first, so that each run pays them all by the mark, as a login long after them does.
    const DateTime settled = DateTime::SystemUtcNow().AddMilliseconds(cloud::kVisitSettleMs + 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(cloud::kVisitSettleMs + 1000));
    while (db.GetUtcTime(false) < settled) owner.Frame();  // The game's clock goes by its frames.
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Vorlix::RemoveField("VISITS_PAID_TO");
        Vorlix::RemoveField("VISITS_PAID_PAST");
        db.DateLastLogin = mark;
        const int ex = db.CurrentEx;
        state.ResumeTiming();

        bool isDone = false;
        db.connect->connectTables->getVisit([&] { isDone = true; });
        while (!isDone) owner.Frame();
        if (db.CurrentEx - ex != kRowsSinceTheMark) {
            state.SkipWithError(
                fmt::format("{} visits of {} were paid", db.CurrentEx - ex, kRowsSinceTheMark).c_str());
        }
    }
}
BENCHMARK(OwnersLoginWithAThousandVisits)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tw
