#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace tw {

/// Named texts and numbers that outlast the run, all in one file. Setting one costs next to nothing:
/// what changed during a frame is written at its end, at once and in the background.
class Preferences {
public:
    /// A file that makes no sense is moved aside with a logged error, and the store starts from the copy
    /// kept at the last good start, or else empty. With no path, they live in memory and are never written.
    explicit Preferences(std::string path);

    /// Saves what is still unsaved.
    ~Preferences();

    bool HasKey(std::string_view key) const;

    /// A key that is absent or holds another kind of value reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// For the end of each frame: starts writing if anything changed, and never waits. A failure is
    /// logged, and the write is tried again later.
    void Flush();

    /// Writes now and waits for the disk. Throws files::Error, and then the old file stands.
    void Save();

    /// Why the last write failed; empty once one has worked. What it held waits, and is tried again.
    std::error_code WriteFailure() const { return writeFailure_; }

    /// Runs `change` and saves. If either throws, every key is put back before the error goes on, so
    /// the changes land together or not at all. Within another transaction, that one does the saving.
    void Transact(const std::function<void()>& change);

    /// Keeps the file, as this run found it, beside itself: for when a value in it makes no sense and
    /// is going to be overwritten. Returns the copy's path. Throws files::Error.
    std::string KeepCopy();

    /// Whether this run found a file that made no sense, and no readable copy to take its place.
    bool WasUnreadable() const { return wasUnreadable_; }

    /// Whether this run took the copy of the last good start in place of what it found.
    bool WasRestored() const { return wasRestored_; }

    /// Where this run kept what it found, when that made no sense: empty until then.
    const std::string& DamagedCopy() const { return damagedCopy_; }

    /// For a start that found every value it read sound: keeps the file, as found, for a later start
    /// whose file makes no sense. A failure is logged.
    void KeepAsLastGood();

    /// The same with the values as they stand, for a profile just made, which no start has found yet.
    void KeepValuesAsLastGood();

    /// Keeps what this run found aside and takes the copy of the last good start in its place. False,
    /// changing nothing, when there is no readable copy or what was found cannot be kept.
    bool FallBackToLastGood();

    /// From now on nothing is written, for a save that this run cannot read and must not overwrite.
    void Freeze() { isFrozen_ = true; }
    bool IsFrozen() const { return isFrozen_; }

    /// Remembers, for this run, that the value under `key` made no sense, so that nothing acts on its
    /// fallback as if it had been stored.
    void NoteDamaged(std::string_view key) { damagedKeys_.emplace(key); }
    bool IsDamaged(std::string_view key) const { return damagedKeys_.contains(key); }

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    struct BackgroundWrite;

    template <class Kind>
    Kind Get(std::string_view key, Kind fallback) const;
    void Set(std::string_view key, Value value);
    static Values Parse(const std::string& text);
    std::string LastGoodPath() const { return path_ + ".last-good"; }
    std::optional<std::string> ReadLastGood() const;
    void TakeInstead(const std::string& text);
    std::string Kept(std::string copy);
    void WriteLastGood(const std::string& text);
    std::string Serialise() const;
    void FinishBackgroundWrite();

    std::string path_;
    std::string textAsFound_;
    std::string damagedCopy_;
    Values values_;
    std::set<std::string, std::less<>> damagedKeys_;
    std::unique_ptr<BackgroundWrite> writing_;
    std::error_code writeFailure_;
    int framesUntilRetry_ = 0;
    bool unsaved_ = false;
    bool failing_ = false;
    bool inTransaction_ = false;
    bool wasUnreadable_ = false;
    bool wasRestored_ = false;
    bool isFrozen_ = false;
};

}  // namespace tw
