#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/storage/database.hpp"

namespace tw::service {

/// Seconds since 1970.
using Seconds = std::int64_t;
inline constexpr Seconds kNever = std::numeric_limits<Seconds>::max();

struct RowKey {
    std::string table;
    std::string hash;
    std::int64_t range = 0;
};

struct StoredRow {
    RowKey key;
    std::string author;
    Seconds expires = kNever;
    std::string body;
};

/// A player's object, which lives until `expires` unless a row that names it lives longer.
struct ObjectNote {
    std::string_view bucket, name, owner;
    std::int64_t bytes = 0;
    Seconds expires = kNever;
};

struct ObjectUse {
    std::int64_t bytes = 0;    ///< Of all the owner's objects.
    std::int64_t unnamed = 0;  ///< Objects of one bucket that no row names yet.
};

/// Which row with the same key a new row may take the place of. An expired one always gives way.
enum class Replace { None, SameAuthor, Any };

/// By range key.
enum class Order { NewestFirst, OldestFirst };

/// Everything that the service keeps, in either engine. Each call is one committed statement, so
/// any number of threads and processes can share it.
class Storage {
public:
    /// Makes the tables that are missing.
    explicit Storage(std::unique_ptr<Database> database);

    /// The calls that `work` makes are committed at its end, all at once, or none when it throws.
    void Together(const std::function<void()>& work) { database_->Together(work); }

    /// False when the key is held by a row that may not be replaced.
    bool PutRow(const StoredRow& row, Replace replace, Seconds now);
    /// False when the row no longer holds `expected`: someone else has replaced it since it was read. Its end
    /// stays as it was unless `renews`, which costs more.
    bool SwapRow(const StoredRow& row, std::string_view expected, bool renews);
    std::optional<std::string> GetRow(const RowKey& key, Seconds now);
    /// The bodies of the rows with this table and hash key and a greater range key: the greatest `limit`
    /// of them, greatest first, or the smallest, smallest first and no greater than `through`.
    std::vector<std::string> RowsAfter(const RowKey& key, int limit, Seconds now,
                                       Order order = Order::NewestFirst,
                                       std::optional<std::int64_t> through = std::nullopt);
    std::vector<std::string> ScanRows(std::string_view table, int limit, Seconds now);
    void DeleteExpiredRows(Seconds now);

    void PutObject(std::string_view bucket, std::string_view name, std::string_view bytes);
    /// Before the object itself, so that a sweep in between cannot take the new object for the old.
    void NoteObject(const ObjectNote& note, Seconds now);
    /// A row names the object: it lives at least as long as the row.
    void NameObject(std::string_view bucket, std::string_view name, std::string_view owner, Seconds until);
    /// Leaves out the object of that bucket and name, which is about to be replaced.
    ObjectUse UseOf(std::string_view owner, std::string_view bucket, std::string_view name, Seconds now);
    void DeleteExpiredObjects(Seconds now);
    /// Whether a row that has not yet ended names the object.
    bool IsNamed(std::string_view bucket, std::string_view name, Seconds now);
    std::optional<std::string> GetObject(std::string_view bucket, std::string_view name);

    /// The first claim of a short id holds, and so does the time of it. A proof is a hash over the whole
    /// id and its secret.
    void Claim(std::string_view shortId, std::string_view proof, std::int64_t nowMs);
    /// None for an id that was claimed before claims were timed, or never.
    std::optional<std::int64_t> ClaimedAt(std::string_view shortId);
    /// Within `Together`, waits for the player's other writes to end and keeps later ones waiting, so
    /// that what the player holds is counted by one writer at a time.
    void HoldPlayer(std::string_view shortId);

    /// What the holder wrote on the day.
    std::int64_t ShareOf(std::string_view holder, std::int64_t day);
    /// Adds `bytes`, which may be fewer than none, to what the holder wrote on the day, and returns the sum.
    std::int64_t AddShare(std::string_view holder, std::int64_t day, std::int64_t bytes);
    void DeletePastShares(std::int64_t today);
    std::optional<std::string> ProofOf(std::string_view shortId);

    struct Identity {
        std::string proof;
        /// The whole id whose credential was last shown to match the proof; empty until one was, for
        /// an id that was claimed before whole ids were kept.
        std::string userId;
    };
    std::optional<Identity> IdentityOf(std::string_view shortId);
    /// Only once the whole id's credential has been checked against the short id's proof.
    void NameClaimer(std::string_view shortId, std::string_view userId);

private:
    std::unique_ptr<Database> database_;
};

}  // namespace tw::service
