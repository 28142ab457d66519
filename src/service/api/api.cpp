/*
 * Judges the requests of the game and serves them from the database and the object store. Admit
 * looks at the head alone and gives a refusal, work that can be served, or a consult step that
 * must first ask the database who is calling; Handle runs all of these in a row. Work then goes
 * through Serve to Route and on to the tables or objects. On the way a Refusal becomes its own
 * response, while other exceptions are reported and answered in general words. Sweep has to be
 * called regularly to drop what has expired.
 */
#include "service/api/api.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/date_time.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "net/cloud/featured_parks.hpp"
#include "service/api/day_shares.hpp"

namespace tw::service {
namespace {

constexpr std::size_t kMaxRowBytes = 64 << 10;
/// The time needs no credential, so a stranger may send no more than this.
constexpr std::size_t kMaxTimeBodyBytes = 256;
constexpr const char* kJson = "application/json";

// A database address selects Postgres; without one the data is a SQLite file in the data folder.
std::unique_ptr<Database> OpenDatabase(const ServiceSettings& settings) {
    if (!settings.databaseUrl.empty()) return OpenPostgres(settings.databaseUrl);
    const std::string file = SqliteFile(settings.dataFolder);
    // SQLite would make a missing file, so a mistyped folder would quietly give an empty database.
    // Only a caller that sets makesDatabase gets a new one.
    if (!settings.makesDatabase && !files::Exists(file)) {
        throw std::runtime_error(
            fmt::format("There is no database in {}: {} is missing. Name the folder that "
                        "the server runs with.",
                        settings.dataFolder, file));
    }
    // SQLite makes a file but not the folders that lead to it.
    files::MakeFolders(settings.dataFolder);
    return OpenSqlite(file);
}

/// "yyyy-MM-dd HH:mm UTC" of a time stamp "yyyyMMddHHmmssfff".
std::string ReadableStamp(std::int64_t stamp) {
    const std::string digits = std::to_string(stamp);
    // Anything but 17 digits is returned as it stands, so a stamp of 0 reads "0". Seconds and
    // milliseconds are dropped.
    if (digits.size() != 17) return digits;
    return fmt::format("{}-{}-{} {}:{} UTC", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2),
                       digits.substr(8, 2), digits.substr(10, 2));
}

// An absent parameter gives whenAbsent, but one that is there and is no number is refused, not
// replaced by it.
std::int64_t NumberParameter(const Request& request, const std::string& name, std::int64_t whenAbsent) {
    const auto given = request.parameters.find(name);
    if (given == request.parameters.end()) return whenAbsent;
    const std::optional<std::int64_t> number = text::ParseInt64(given->second);
    Require(number.has_value(), Status::BadRequest, "A parameter is not a number");
    return *number;
}

cloud::Row RowOf(const Request& request) {
    std::optional<cloud::Row> row = cloud::DecodeRow(request.body);
    Require(row.has_value(), Status::BadRequest, "The body is not a row");
    return std::move(*row);
}

Response Page(const std::vector<std::string>& rows) {
    return {.body = cloud::JoinEncodedRows(rows), .contentType = kJson};
}

/// The game tells a grant from an earlier one of the same amount, which it has paid, by its date, so
/// every row that the operator writes has one.
cloud::Row DatedByOperator(std::string_view table, cloud::Row row, std::int64_t nowMs) {
    // Rows of other tables, and rows that bring a date of their own, pass unchanged.
    if (table != cloud::table::kCompensation || row.Find("RegisterDate")) return row;
    return row.Set("RegisterDate", DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber());
}

void RequireMethod(const Request& request, std::string_view method) {
    Require(request.method == method, Status::MethodNotAllowed, "No such method");
}

}  // namespace

// Members are initialized in the order in which the class declares them, whatever this list says.
// The class must declare settings_ first, since the others read it, and storage_ before shares_,
// gate_, tables_ and objects_, which are built on it. The parks are seeded last because that uses
// the gate and the tables.
Api::Api(ServiceSettings settings)
    : settings_(std::move(settings)),
      boundsClock_(settings_.clockMs, settings_.steadyMs),
      reports_(settings_.report, settings_.clockMs),
      readsNeverWait_(settings_.databaseUrl.empty()),
      storage_(OpenDatabase(settings_)),
      shares_(storage_, settings_.shares),
      gate_(storage_, settings_.operatorToken, settings_.rates),
      tables_(storage_, boundsClock_, shares_),
      objects_(storage_, settings_.operatorFolder, shares_) {
    SeedFeaturedParks();
}

Admission Api::Admit(const Request& head) noexcept {
    return Judged([&] { return Screen(head); });
}

// Runs a judgement and turns what it throws into a refusal. A Refusal's reason goes to the caller;
// the message of any other exception goes to the reports only, since it may tell of the database.
// Admit uses this, and so does the consult step of Screen, which runs after Admit has returned and
// so outside its try block.
template <class Judge>
Admission Api::Judged(Judge judge) noexcept {
    try {
        return judge();
    } catch (const Refusal& refusal) {
        return {.refusal = Response{refusal.status, refusal.reason}};
    } catch (const std::exception& error) {
        reports_.Report(error.what());
        return {.refusal = Response{Status::Unavailable, "The service cannot reach its data"}};
    }
}

Response Api::Handle(const Request& request) noexcept {
    Request head = request;
    // The body is already here, so its true size is put to the same bounds as a declared one.
    head.declaredBytes = request.body.size();
    Admission admission = Admit(head);
    // One step is enough, as what a consult returns has no consult of its own. A refusal has no
    // serve, so it is looked at first.
    if (admission.consult) admission = admission.consult();
    return admission.refusal ? *admission.refusal : admission.serve(request);
}

std::optional<std::string> Api::ProofOf(std::string_view userId) {
    try {
        return gate_.ProofOf(userId);
    } catch (const std::exception& error) {
        reports_.Report(error.what());
        // The details stay in the reports; whoever asked learns only that the read failed.
        throw std::runtime_error("the identities cannot be read");
    }
}

// All steps share one try block, so when one fails those after it wait for the next sweep. The
// gate goes by the bounds' clock in milliseconds, the rest by Now().
void Api::Sweep() noexcept {
    try {
        reports_.Tick();
        gate_.Sweep(boundsClock_.Ms());
        shares_.ForgetPastDays(Now());
        storage_.DeleteExpiredRows(Now());
        storage_.DeleteExpiredObjects(Now());
    } catch (const std::exception& error) {
        reports_.Report(error.what());
    }
}

// Leaves a gift in the compensation table for the player to collect. 5 X is accepted with or
// without a park, 0 X only with one, and -5 X not at all. Refusals come out as runtime errors,
// since no request is there to be answered.
void Api::GrantGift(const std::string& shortId, int x, const std::string& parkJson, bool toUnclaimedId) {
    const int progress = parkJson.empty() ? cloud::gift::kWaiting : cloud::gift::kWaitingWithPark;
    try {
        Require(cloud::IsShortId(shortId), Status::BadRequest, "A short id is ten letters and digits");
        // A park alone may be given back.
        Require(x > 0 || (x == 0 && !parkJson.empty()), Status::BadRequest,
                "A gift is of 1 X or more, or of 0 X with a park");
        if (!toUnclaimedId && !gate_.IsClaimed(shortId)) {
            throw std::runtime_error(fmt::format(
                "No player has claimed the id {} on this server: check it, or give --force to leave the gift "
                "all the same",
                shortId));
        }
        // LeaveGift looks for a waiting gift before it writes, so the look and the writes run
        // together as one piece of work.
        storage_.Together([&] { LeaveGift(shortId, x, parkJson, progress); });
    } catch (const Refusal& refusal) {
        throw std::runtime_error(refusal.reason);
    }
}

void Api::LeaveGift(const std::string& shortId, int x, const std::string& parkJson, int progress) {
    const Caller theOperator{.isOperator = true};
    // Until the game has marked a gift as received, a second one of the same amount would take its row.
    storage_.HoldPlayer(shortId);
    // The amount is part of the key: grants of 100 X and 200 X to one player are two rows, while a
    // second one of 100 X falls on the row of the first. Once that row no longer counts as waiting
    // it may be overwritten.
    const RowKey key{std::string(cloud::table::kCompensation), shortId, x};
    if (const std::optional<std::string> held = storage_.GetRow(key, Now())) {
        const cloud::Row waiting = cloud::DecodeRow(*held).value_or(cloud::Row{});
        if (cloud::gift::IsWaiting(waiting.Number("Progress"))) {
            throw Refusal{Status::Conflict,
                          fmt::format("A gift of {} X, granted at {}, is still waiting for {}, and a second "
                                      "one of the same amount would only take its place: grant another "
                                      "amount, or this one again once the player has collected it",
                                      x, ReadableStamp(waiting.Number("RegisterDate")), shortId)};
        }
    }
    // The park is stored before the row that announces it, so the row does not point to a park
    // that is still to come.
    if (!parkJson.empty()) {
        objects_.Put(theOperator, cloud::bucket::kJsonPark, "pj_" + shortId + ".json", parkJson, Now());
    }
    const std::int64_t nowMs = settings_.clockMs();
    // Put returns when the row expires, and the park is given the same end below.
    const Seconds ends =
        tables_.Put(theOperator, cloud::table::kCompensation,
                    DatedByOperator(cloud::table::kCompensation,
                                    {{"UserName", shortId}, {"X", x}, {"Progress", progress}}, nowMs),
                    nowMs);
    // The park is there to be restored, so it goes when the gift does.
    if (!parkJson.empty()) storage_.NameObject(cloud::bucket::kJsonPark, "pj_" + shortId + ".json", "", ends);
}

// The watch gets a database connection of its own. Until this has been called, a request for
// "ready" is answered with Unavailable.
void Api::WatchDatabase() {
    watch_ = std::make_unique<DatabaseWatch>(OpenDatabase(settings_), settings_.report);
}

// Without an operator's folder nothing is seeded, and a missing file counts as an empty list. The
// parks are numbered 0, 1, 2 in the order of the file.
void Api::SeedFeaturedParks() {
    if (settings_.operatorFolder.empty()) return;
    const auto list =
        files::ReadIfExists(fmt::format("{}/{}", settings_.operatorFolder, cloud::kFeaturedParksFile));
    int order = 0;
    for (cloud::Row& park : cloud::ParseFeaturedParks(list.value_or(""))) {
        // These ids are public, so the first claim could be anybody's.
        gate_.Reserve(park.Text("OwnerName"));
        tables_.Seed(cloud::table::kParkPick, park.Set("Order", order++), Now());
    }
}

// Decides from the head alone, with the cheaper checks first: rate, names, size, and only then who
// is calling. The addresses for readiness and time are answered before that last question, so they
// need no credential.
Admission Api::Screen(const Request& head) {
    // Rates and the times of claims go by the bounds' clock.
    const std::int64_t nowMs = boundsClock_.Ms();
    // Counted before anything can be refused, so that malformed requests use up the rate as well.
    gate_.Count(head, nowMs);
    const std::vector<std::string>& path = head.path;
    Require(std::ranges::all_of(path, cloud::IsSafeName), Status::BadRequest, "A name is malformed");

    if (path == std::vector<std::string>{"ready"}) {
        Require(head.declaredBytes == 0, Status::TooLarge, "The body is too large");
        return {.serve = [this](const Request&) {
            return watch_ && watch_->Answers()
                       ? Response{.body = "ready\n"}
                       : Response{Status::Unavailable, "The database does not answer"};
        }};
    }
    if (path == std::vector<std::string>{"functions", "getUtcTime"}) {
        Require(head.declaredBytes <= kMaxTimeBodyBytes, Status::TooLarge, "The body is too large");
        return {.maxBodyBytes = kMaxTimeBodyBytes, .serve = [this](const Request&) {
                    // The game goes by the time's position: it is the second member.
                    return Response{
                        .body = fmt::format(R"({{"zone":"UTC","milliseconds":"{}"}})", settings_.clockMs()),
                        .contentType = kJson};
                }};
    }
    // A path of "objects" alone has no second part, so the length is tested before path[1] is
    // read.
    const bool isObject = path.size() > 1 && path[0] == "objects";
    // The larger of the two applies: no request from here on has a bound under 65536 bytes, and
    // one for an object may have more.
    const std::size_t bound = std::max(isObject ? Objects::MaxBytes(path[1]) : 0, kMaxRowBytes);
    Require(head.declaredBytes <= bound, Status::TooLarge, "The body is too large");
    // For a caller who is known already: only the work is handed to the threads of the database.
    const auto judged = [this, bound](const Caller& caller, bool onlyReads) {
        // The caller is copied, because the work runs after this function has returned. The
        // consult below judges nothing again: it only hands on the same work, for those who, like
        // Handle, take the consult step whenever there is one.
        const auto serve = [this, caller](const Request& request) { return Serve(request, caller); };
        return Admission{
            .maxBodyBytes = bound,
            .consult = [bound, serve] { return Admission{.maxBodyBytes = bound, .serve = serve}; },
            .serve = serve,
            .isJudged = true,
            .onlyReads = onlyReads};
    };
    // SQLite's readers never wait for a writer, so a read by a player whom the server knows already runs
    // where no write can hold it up; one that would claim an id does not. It is not served at once: the
    // threads that receive requests would then be the block's for as long as its reads take.
    if (readsNeverWait_ && head.method == "GET") {
        // A caller who is not known here is not refused; the request goes on to the two ways
        // below.
        if (const std::optional<Caller> caller = gate_.Known(head)) return judged(*caller, true);
    }
    // A player whose proof is remembered is judged at once, and only the work waits for the database.
    if (const std::optional<Caller> caller = gate_.AdmitRemembered(head, settings_.clockMs())) {
        return judged(*caller, false);
    }
    // Who asks is known from the database, so it is judged on the threads that may wait for it.
    return {.maxBodyBytes = bound, .consult = [this, head, bound] {
                return Judged([&] {
                    const Caller caller = gate_.Admit(head, settings_.clockMs());
                    return Admission{.maxBodyBytes = bound, .serve = [this, caller](const Request& request) {
                                         return Serve(request, caller);
                                     }};
                });
            }};
}

// Work runs long after Admit's try block has ended, so exceptions are turned into responses here
// once more, by the same rule as in Judged.
Response Api::Serve(const Request& request, const Caller& caller) noexcept {
    try {
        return Route(request, caller);
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.reason};
    } catch (const std::exception& error) {
        reports_.Report(error.what());
        return {Status::Unavailable, "The service cannot reach its data"};
    }
}

Response Api::Route(const Request& request, const Caller& caller) {
    const std::int64_t nowMs = settings_.clockMs();
    const std::vector<std::string>& path = request.path;
    // Nothing is left to do: to get this far, the caller has already been admitted.
    if (path.size() == 1 && path[0] == "identity") return {Status::Done};
    if (path.size() == 3 && path[0] == "objects") return RouteObjects(request, caller);
    // Two parts name a whole table, to be scanned or written to; three name the rows under one
    // key, to be read in pages.
    Require((path.size() == 2 || path.size() == 3) && path[0] == "tables", Status::NotFound,
            "No such address");
    return RouteTables(request, caller, nowMs);
}

Response Api::RouteTables(const Request& request, const Caller& caller, std::int64_t nowMs) {
    // Queries, scans and updates take seconds, but Put takes milliseconds. Mixing them up would
    // put every expiry off by a factor of a thousand.
    const Seconds now = nowMs / 1000;
    const std::string& table = request.path[1];
    if (request.path.size() == 3) {
        RequireMethod(request, "GET");
        const std::int64_t limit = NumberParameter(request, "limit", Tables::kMaxPageRows);
        // A limit out of range is refused, not trimmed; leaving it out gives the largest page.
        Require(limit > 0 && limit <= Tables::kMaxPageRows, Status::BadRequest, "The limit is out of range");
        const RowKey after{table, request.path[2], NumberParameter(request, "after", -1)};
        const auto order = request.parameters.find("order");
        // Being there at all asks for the oldest first, and "oldest" is the only value allowed.
        // Even "newest" is refused: that order is had by leaving the parameter out.
        const bool isOldestFirst = order != request.parameters.end();
        Require(!isOldestFirst || order->second == "oldest", Status::BadRequest, "No such order");
        return Page(tables_.Query(caller, after, static_cast<int>(limit), now,
                                  isOldestFirst ? Order::OldestFirst : Order::NewestFirst));
    }
    if (request.method == "GET") return Page(tables_.Scan(caller, table, now));
    if (request.method == "PATCH") {
        tables_.Update(caller, table, RowOf(request), now);
    } else {
        RequireMethod(request, "PUT");
        // Only the operator's rows are dated here; a player's row is passed on as it was sent.
        const cloud::Row row =
            caller.isOperator ? DatedByOperator(table, RowOf(request), nowMs) : RowOf(request);
        const Seconds ends = tables_.Put(caller, table, row, nowMs);
        // The video is an object apart from its row, so it is told whose it is and gets the row's
        // expiry, as a gift's park does.
        if (table == cloud::table::kVideo) objects_.NameVideo(row.Text("VideoID"), caller.userId, ends);
    }
    return {Status::Done};
}

Response Api::RouteObjects(const Request& request, const Caller& caller) {
    // Get is not told who the caller is, so that makes no difference to a read; Put is.
    if (request.method == "GET") return objects_.Get(request.path[1], request.path[2]);
    RequireMethod(request, "PUT");
    objects_.Put(caller, request.path[1], request.path[2], request.body, Now());
    return {Status::Done};
}

}  // namespace tw::service
