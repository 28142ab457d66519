/*
 * Turns each storage call into one or two fixed SQL statements with numbered parameters, and reads
 * the answer from the single column of strings that `Run` returns. Rows and object notes carry an
 * end in seconds: the reads that take `now` pass over whatever has ended, so their answers don't
 * depend on when a sweep last ran. An object's bytes and the note of its owner, size and end lie
 * in separate tables, matched by bucket and name. A claimed id is likewise spread over its proof,
 * its time and its whole id.
 */
#include "service/storage/storage.hpp"

namespace tw::service {
namespace {

// The inserts below name no columns, so their values must follow the column order here. `IF NOT
// EXISTS` leaves an existing table as it is, so a column added here would not reach it. The last
// statement needs its semicolon too, since the SQLite engine appends `COMMIT;` to this text.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS table_rows (
        table_name TEXT NOT NULL, hash_key TEXT NOT NULL, range_key BIGINT NOT NULL,
        author TEXT NOT NULL, expires BIGINT NOT NULL, body TEXT NOT NULL,
        PRIMARY KEY (table_name, hash_key, range_key));
    CREATE INDEX IF NOT EXISTS table_rows_by_expiry ON table_rows (expires);
    CREATE TABLE IF NOT EXISTS objects (
        bucket TEXT NOT NULL, name TEXT NOT NULL, bytes BYTEA NOT NULL,
        PRIMARY KEY (bucket, name));
    CREATE TABLE IF NOT EXISTS identities (short_id TEXT PRIMARY KEY, proof TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS claimed_ids (short_id TEXT PRIMARY KEY, user_id TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS object_owners (
        bucket TEXT NOT NULL, name TEXT NOT NULL, owner TEXT NOT NULL, bytes BIGINT NOT NULL,
        is_named BIGINT NOT NULL, expires BIGINT NOT NULL, PRIMARY KEY (bucket, name));
    CREATE INDEX IF NOT EXISTS object_owners_by_owner ON object_owners (owner);
    CREATE INDEX IF NOT EXISTS object_owners_by_expiry ON object_owners (expires);
    CREATE TABLE IF NOT EXISTS claim_times (short_id TEXT PRIMARY KEY, claimed_ms BIGINT NOT NULL);
    CREATE TABLE IF NOT EXISTS day_shares (
        holder TEXT NOT NULL, day BIGINT NOT NULL, bytes BIGINT NOT NULL, PRIMARY KEY (holder, day));
)";

// The first value, or none when no row matched, which keeps a missing row apart from an empty
// value.
std::optional<std::string> Single(std::vector<std::string> column) {
    if (column.empty()) return std::nullopt;
    return std::move(column.front());
}

}  // namespace

Storage::Storage(std::unique_ptr<Database> database) : database_(std::move(database)) {
    database_->Define(kSchema);
}

// The check and the write are one statement, so no other writer can come between them. With a row
// by author A that ends at 100, a `SameAuthor` put by B fails at 100 and succeeds at 101.
bool Storage::PutRow(const StoredRow& row, Replace replace, Seconds now) {
    // At most one of the two flags is 1. For `Replace::None` both are 0, which leaves expiry as
    // the only way to replace a row.
    const auto when = [replace](Replace wanted) { return std::int64_t{replace == wanted}; };
    const std::vector<std::string> written = database_->Run(
        R"(INSERT INTO table_rows VALUES ($1, $2, $3, $4, $5, $6)
           ON CONFLICT (table_name, hash_key, range_key) DO UPDATE
           SET author = excluded.author, expires = excluded.expires, body = excluded.body
           WHERE table_rows.expires < $7 OR $8 = 1 OR ($9 = 1 AND table_rows.author = excluded.author)
           RETURNING author)",
        {row.key.table, row.key.hash, row.key.range, row.author, row.expires, row.body, now,
         when(Replace::Any), when(Replace::SameAuthor)});
    // `RETURNING` yields a row for an insert or an update, and nothing when the `WHERE` turned the
    // update down.
    return !written.empty();
}

// Compares and writes in one statement, so of two writers who read the same body the second fails
// once the first has changed it. A missing row also gives false. The end is not checked, and the
// stored author stays.
bool Storage::SwapRow(const StoredRow& row, std::string_view expected, bool renews) {
    const RowKey& key = row.key;
    if (renews) {
        return !database_
                    ->Run(R"(UPDATE table_rows SET expires = $4, body = $5
                                  WHERE table_name = $1 AND hash_key = $2 AND range_key = $3 AND body = $6
                                  RETURNING author)",
                          {key.table, key.hash, key.range, row.expires, row.body, expected})
                    .empty();
    }
    // `expires` is indexed, so leaving it out spares the index a change.
    return !database_
                ->Run(R"(UPDATE table_rows SET body = $4
                              WHERE table_name = $1 AND hash_key = $2 AND range_key = $3 AND body = $5
                              RETURNING author)",
                      {key.table, key.hash, key.range, row.body, expected})
                .empty();
}

// A row still counts during the second in which it ends: with `expires` 100 it is found at 100 and
// not at 101.
std::optional<std::string> Storage::GetRow(const RowKey& key, Seconds now) {
    return Single(database_->Run(
        R"(SELECT body FROM table_rows
           WHERE table_name = $1 AND hash_key = $2 AND range_key = $3 AND expires >= $4)",
        {key.table, key.hash, key.range, now}));
}

std::vector<std::string> Storage::RowsAfter(const RowKey& key, int limit, Seconds now, Order order,
                                            std::optional<std::int64_t> through) {
    // Two statements rather than one put together, so that each is prepared once.
    if (order == Order::OldestFirst) {
        // The lower bound is exclusive, so the last range key read can be passed to go on from
        // there. With keys 5, 6, 8 and 9, range 5, `through` 8 and limit 2, this gives 6 and 8.
        // Without `through` the largest integer stands in, which shuts out no key.
        return database_->Run(
            R"(SELECT body FROM table_rows
               WHERE table_name = $1 AND hash_key = $2 AND range_key > $3 AND range_key <= $4 AND expires >= $5
               ORDER BY range_key LIMIT $6)",
            {key.table, key.hash, key.range, through.value_or(std::numeric_limits<std::int64_t>::max()), now,
             limit});
    }
    // `through` plays no part here: the same keys with range 5 and limit 2 give 9, then 8.
    return database_->Run(
        R"(SELECT body FROM table_rows
           WHERE table_name = $1 AND hash_key = $2 AND range_key > $3 AND expires >= $4
           ORDER BY range_key DESC LIMIT $5)",
        {key.table, key.hash, key.range, now, limit});
}

// The limit spans all hash keys of the table together, the greatest hash key first.
std::vector<std::string> Storage::ScanRows(std::string_view table, int limit, Seconds now) {
    return database_->Run(
        R"(SELECT body FROM table_rows WHERE table_name = $1 AND expires >= $2
           ORDER BY hash_key DESC, range_key DESC LIMIT $3)",
        {table, now, limit});
}

// Covers every table name at once. A row that ends at `kNever` can't match, as no time is greater.
void Storage::DeleteExpiredRows(Seconds now) {
    database_->Run("DELETE FROM table_rows WHERE expires < $1", {now});
}

void Storage::NoteObject(const ObjectNote& note, Seconds now) {
    // A row that names the object may already have put off its end.
    database_->Run(
        R"(INSERT INTO object_owners VALUES ($1, $2, $3, $4, $5, $6)
           ON CONFLICT (bucket, name) DO UPDATE
           SET owner = excluded.owner, bytes = excluded.bytes,
               is_named = CASE WHEN object_owners.expires < $7 THEN excluded.is_named
                               ELSE object_owners.is_named END,
               expires = CASE WHEN object_owners.expires < $7 OR excluded.expires > object_owners.expires
                              THEN excluded.expires ELSE object_owners.expires END)",
        {note.bucket, note.name, note.owner, note.bytes, std::int64_t{0}, note.expires, now});
}

// An existing note keeps its owner and size, and its end only moves later. Without one, a note of
// size 0 is made, and `NoteObject` fills in the size while leaving a live note named.
void Storage::NameObject(std::string_view bucket, std::string_view name, std::string_view owner,
                         Seconds until) {
    database_->Run(
        R"(INSERT INTO object_owners VALUES ($1, $2, $3, 0, 1, $4)
           ON CONFLICT (bucket, name) DO UPDATE
           SET is_named = 1, expires = CASE WHEN excluded.expires > object_owners.expires
                                            THEN excluded.expires ELSE object_owners.expires END)",
        {bucket, name, owner, until});
}

// With a/x of 10 bytes, a/y of 20 and b/x of 5, asking about a/x gives 25 bytes, and counts only
// a/y as unnamed, if no row names it.
ObjectUse Storage::UseOf(std::string_view owner, std::string_view bucket, std::string_view name,
                         Seconds now) {
    const auto count = [&](const char* sql) {
        return std::stoll(Single(database_->Run(sql, {owner, bucket, name, now})).value_or("0"));
    };
    // `SUM` over no rows is NULL, hence the `COALESCE`.
    return {.bytes = count(R"(SELECT CAST(COALESCE(SUM(bytes), 0) AS TEXT) FROM object_owners
                              WHERE owner = $1 AND expires >= $4 AND NOT (bucket = $2 AND name = $3))"),
            .unnamed = count(R"(SELECT CAST(COUNT(*) AS TEXT) FROM object_owners
                                WHERE owner = $1 AND expires >= $4 AND bucket = $2 AND name <> $3
                                AND is_named = 0)")};
}

void Storage::DeleteExpiredObjects(Seconds now) {
    // The objects go first, so that one put again meanwhile keeps its new end.
    database_->Run(
        R"(DELETE FROM objects WHERE EXISTS (SELECT 1 FROM object_owners
           WHERE object_owners.bucket = objects.bucket AND object_owners.name = objects.name
           AND object_owners.expires < $1))",
        {now});
    // The notes must outlast the first statement, which finds the ended objects through them. An
    // object without a note is never swept.
    database_->Run("DELETE FROM object_owners WHERE expires < $1", {now});
}

bool Storage::IsNamed(std::string_view bucket, std::string_view name, Seconds now) {
    return !database_
                ->Run(R"(SELECT owner FROM object_owners
                         WHERE bucket = $1 AND name = $2 AND is_named = 1 AND expires >= $3)",
                      {bucket, name, now})
                .empty();
}

// `Bytes` binds a blob. SQLite gives a `BYTEA` column numeric affinity, so text that looks like a
// number would be stored as one.
void Storage::PutObject(std::string_view bucket, std::string_view name, std::string_view bytes) {
    database_->Run(
        R"(INSERT INTO objects VALUES ($1, $2, $3)
           ON CONFLICT (bucket, name) DO UPDATE SET bytes = excluded.bytes)",
        {bucket, name, Database::Bytes{bytes}});
}

// No end is checked here, so an ended object can be read until it is swept.
std::optional<std::string> Storage::GetObject(std::string_view bucket, std::string_view name) {
    return Single(
        database_->Run("SELECT bytes FROM objects WHERE bucket = $1 AND name = $2", {bucket, name}));
}

// A claim that loses changes nothing and reports nothing; `ProofOf` tells whose proof holds.
void Storage::Claim(std::string_view shortId, std::string_view proof, std::int64_t nowMs) {
    // The time goes first: of two rival claims, the one that holds is no older than it says.
    database_->Run("INSERT INTO claim_times VALUES ($1, $2) ON CONFLICT DO NOTHING", {shortId, nowMs});
    database_->Run("INSERT INTO identities VALUES ($1, $2) ON CONFLICT DO NOTHING", {shortId, proof});
}

std::optional<std::int64_t> Storage::ClaimedAt(std::string_view shortId) {
    const auto held = Single(
        database_->Run("SELECT CAST(claimed_ms AS TEXT) FROM claim_times WHERE short_id = $1", {shortId}));
    if (!held) return std::nullopt;
    return std::stoll(*held);
}

// Changes no value, but the update takes the write lock, which lasts until the transaction ends.
// Outside `Together` that is at once, so nothing would be held.
void Storage::HoldPlayer(std::string_view shortId) {
    database_->Run("UPDATE identities SET proof = proof WHERE short_id = $1", {shortId});
}

std::int64_t Storage::ShareOf(std::string_view holder, std::int64_t day) {
    return std::stoll(
        Single(database_->Run("SELECT CAST(bytes AS TEXT) FROM day_shares WHERE holder = $1 AND day = $2",
                              {holder, day}))
            .value_or("0"));
}

// Adding inside the statement keeps two writers from overwriting each other's sum, as reading
// `ShareOf` first could. A share of 100 with -30 added returns 70.
std::int64_t Storage::AddShare(std::string_view holder, std::int64_t day, std::int64_t bytes) {
    return std::stoll(Single(database_->Run(R"(INSERT INTO day_shares VALUES ($1, $2, $3)
                                 ON CONFLICT (holder, day) DO UPDATE SET bytes = day_shares.bytes + excluded.bytes
                                 RETURNING CAST(bytes AS TEXT))",
                                            {holder, day, bytes}))
                          .value_or("0"));
}

void Storage::DeletePastShares(std::int64_t today) {
    database_->Run("DELETE FROM day_shares WHERE day < $1", {today});
}

std::optional<std::string> Storage::ProofOf(std::string_view shortId) {
    return Single(database_->Run("SELECT proof FROM identities WHERE short_id = $1", {shortId}));
}

// `Run` returns one column, so both values travel in one string, read at the same moment. The left
// join keeps an id that has no whole id yet, and `COALESCE` keeps that NULL from making the entire
// string NULL.
std::optional<Storage::Identity> Storage::IdentityOf(std::string_view shortId) {
    // A proof holds no space.
    const std::optional<std::string> held = Single(database_->Run(
        R"(SELECT i.proof || ' ' || COALESCE(c.user_id, '') FROM identities AS i
           LEFT JOIN claimed_ids AS c ON c.short_id = i.short_id WHERE i.short_id = $1)",
        {shortId}));
    if (!held) return std::nullopt;
    // The query always puts a space in, and the first one ends the proof: "p " gives the proof "p"
    // and an empty whole id.
    const auto space = held->find(' ');
    return Identity{.proof = held->substr(0, space), .userId = held->substr(space + 1)};
}

// The latest whole id replaces the earlier one. `IdentityOf` starts from `identities`, so a name
// for an unclaimed short id stays unseen.
void Storage::NameClaimer(std::string_view shortId, std::string_view userId) {
    database_->Run(
        R"(INSERT INTO claimed_ids VALUES ($1, $2)
           ON CONFLICT (short_id) DO UPDATE SET user_id = excluded.user_id)",
        {shortId, userId});
}

}  // namespace tw::service
