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

#include "engine/platform/last_good_copy.hpp"
#include "engine/platform/preference_file.hpp"
#include "engine/platform/preference_mend.hpp"

namespace tw {

namespace files {
class Error;
}

/// Named texts and numbers that outlast the run, all in one file. Setting one costs next to nothing:
/// what changed during a frame is written at its end, at once and in the background.
class Preferences {
public:
    /// Of a file that no longer makes sense as a whole, each value that is whole and sealed is taken, and
    /// the rest from the copy kept at the last good start. One of which nothing can be read is moved aside
    /// with a logged error, and the store starts from that copy, or else empty. With no path, they live in
    /// memory and are never written.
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
    /// is going to be overwritten. Returns the copy's path. Throws files::Error. A copy kept before that
    /// holds the same values under `damaged` serves again: one copy of each damage is enough.
    std::string KeepCopy(const std::set<std::string, std::less<>>& damaged = {});

    /// Whether this run found a file that made no sense, and no readable copy to take its place.
    bool WasUnreadable() const { return start_ == PreferenceMend::Start::NewPlayer; }

    /// Whether this run took the copy of the last good start, or another kept copy, in place of what it
    /// found.
    bool WasRestored() const {
        return start_ == PreferenceMend::Start::Restored || start_ == PreferenceMend::Start::Reclaimed ||
               start_ == PreferenceMend::Start::TakenBack;
    }

    /// Where this run kept what it found, when that made no sense: empty until then.
    const std::string& DamagedCopy() const { return damagedCopy_; }

    /// For a start that has read the whole profile: keeps the file for a later start whose file makes
    /// no sense. As found when every value was sound; else as it stands, with each damaged value that
    /// the earlier copy holds taken from it. A failure is logged.
    void KeepAsLastGood();

    /// The same with the values as they stand, for a profile just made, which no start has found yet.
    void KeepValuesAsLastGood();

    /// Keeps what this run found aside and takes the copy of the last good start in its place. False,
    /// changing nothing, when there is no copy that holds the player or what was found cannot be kept.
    bool FallBackToLastGood();

    /// Keeps the file as found beside itself, once, when the disk had changed values in it that this
    /// run put right or gave up: before anything overwrites it. A copy that cannot be written is tried
    /// again before each write of the file, which waits until it is kept.
    void KeepWhatWasFound();

    /// From now on nothing is written, for a save that this run cannot read and must not overwrite.
    void Freeze() { isFrozen_ = true; }
    bool IsFrozen() const { return isFrozen_; }

    /// Remembers, for this run, that the value under `key` made no sense, so that nothing acts on its
    /// fallback as if it had been stored.
    void NoteDamaged(std::string_view key);
    bool IsDamaged(std::string_view key) const;
    std::set<std::string, std::less<>> DamagedKeys() const { return KeysThat(&IsDamagedState); }

    /// Puts the value of the last good start under `key`, for one found that makes no sense. False,
    /// changing nothing, when that copy holds no sound value of it, or the same one.
    bool TakeEarlier(std::string_view key);
    /// Puts back what `TakeEarlier` replaced, for an earlier value that made no more sense.
    void PutBack(std::string_view key);

    /// The values that this run took from the last good start, one by one, since the disk had changed
    /// them or they made no sense.
    std::set<std::string, std::less<>> EarlierKeys() const { return KeysThat(&IsEarlierState); }

    /// Whether the disk changed the value under `key` and no copy held it, and the game has not set it
    /// since: what it reads as is then a guess.
    bool IsUnsealed(std::string_view key) const { return StateOf(key) == KeyState::Unsealed; }

    /// Whether the value under `key` is a text, as every value of the save store is.
    bool HoldsText(std::string_view key) const;

    /// What this run and any before it that ended before the player heard of it put right in the save.
    PreferenceMend Mend() const;
    /// For when the player has closed the notice of `Mend`: it is not told again.
    void MendTold();

private:
    using Value = preference_file::Value;
    using Values = preference_file::Values;
    using Keys = preference_file::Keys;
    using Reading = preference_file::Reading;
    struct BackgroundWrite;

    /// How far a value can be trusted. Every key that is not listed is sound.
    enum class KeyState {
        Sound,
        /// Taken from the last good start, for what was found made no sense.
        FromLastGood,
        /// Made no sense, and no copy held it: its fallback is a guess, and the player is told.
        Lost,
        /// Lost, and changed by the disk: it stays without a seal until the game sets it.
        Unsealed,
    };
    static bool IsDamagedState(KeyState state) {
        return state == KeyState::Lost || state == KeyState::Unsealed;
    }
    static bool IsEarlierState(KeyState state) { return state == KeyState::FromLastGood; }
    KeyState StateOf(std::string_view key) const;
    Keys KeysThat(bool (*isIn)(KeyState)) const;

    template <class Kind>
    Kind Get(std::string_view key, Kind fallback) const;
    void Set(std::string_view key, Value value);
    void OpenFound(const std::string& text);
    void MendBroken(const Reading& found);
    bool TakeSealedCopyOf(const Reading& found);
    void TakeInstead(const Reading& copy, const std::string& text);
    void SetAside(const std::string& why);
    const Reading* PlayerCopy() const;
    std::string Kept(std::string copy);
    std::string Serialise() const { return Serialise(values_); }
    std::string Serialise(const Values& values) const;
    std::string MendPath() const { return path_ + ".mended"; }
    void RecordMend();
    void KeepFound();
    void BeforeWrite();
    void FinishBackgroundWrite();
    void Failed(const files::Error& error);

    std::string path_;
    LastGoodCopy lastGood_;
    std::string textAsFound_;
    std::string damagedCopy_;
    Values values_;
    std::map<std::string, KeyState, std::less<>> states_;
    /// What the disk changed in the file as found and no copy held: a copy that holds the same serves.
    Keys changedOnDisk_;
    bool mustKeepFound_ = false;
    std::map<std::string, std::optional<Value>, std::less<>> replaced_;
    std::unique_ptr<BackgroundWrite> writing_;
    std::error_code writeFailure_;
    int framesUntilRetry_ = 0;
    bool unsaved_ = false;
    bool failing_ = false;
    bool inTransaction_ = false;
    PreferenceMend::Start start_ = PreferenceMend::Start::AsFound;
    /// The notice of an earlier run that the player did not close, and what was last kept of this one.
    PreferenceMend untold_;
    std::string recordedMend_;
    bool isMendTold_ = false;
    /// Whether the values are still those of the file as found.
    bool isAsFound_ = true;
    bool isFrozen_ = false;
};

}  // namespace tw
