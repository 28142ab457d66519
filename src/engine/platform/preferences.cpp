#include "engine/platform/preferences.hpp"

#include <algorithm>
#include <future>

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/sealed_copies.hpp"

namespace tw {
namespace {

constexpr int kRetryFrames = 300;

void WriteFile(const std::string& path, const std::string& text) {
    files::Replace(path, text, files::Readers::OwnerOnly);
}

template <class Values>
std::optional<typename Values::mapped_type> ValueAt(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// The user id of a save: it tells one player from another.
constexpr std::string_view kPlayer = "U";

}  // namespace

struct Preferences::BackgroundWrite {
    std::future<void> outcome;
};

Preferences::Preferences(std::string path)
    : path_(std::move(path)), lastGood_(path_), isFrozen_(path_.empty()) {
    if (isFrozen_) return;
    try {
        if (const auto record = files::ReadIfExists(MendPath())) {
            untold_ = PreferenceMend::FromText(*record).value_or(PreferenceMend{});
            recordedMend_ = *record;
        }
    } catch (const files::Error& error) {
        log::Warning("What an earlier start mended in the save cannot be read. {}", error.what());
    }
    try {
        if (const auto text = files::ReadIfExists(path_)) {
            OpenFound(*text);
        } else if (const Reading* copy = PlayerCopy()) {
            // The file was moved aside, and the run that took the copy ended before writing it back.
            TakeInstead(*copy, lastGood_.Text());
        }
    } catch (const std::runtime_error& error) {
        SetAside(error.what());
    }
}

void Preferences::OpenFound(const std::string& text) {
    const Reading found = preference_file::Read(text);
    values_ = found.values;
    textAsFound_ = text;
    // A file of an older build is written as this one writes it, which every build can read.
    if (!found.isCurrentForm) unsaved_ = true;
    if (!found.isSealed && TakeSealedCopyOf(found)) return;
    if (!found.isWhole || !found.broken.empty() || !found.strays.empty()) MendBroken(found);
}

/// Nothing of the file can be read: it is moved aside, and the copy takes its place where there is one.
/// The notice is on the disk before the file is gone.
void Preferences::SetAside(const std::string& why) {
    const Reading* copy = PlayerCopy();
    start_ = copy ? PreferenceMend::Start::Restored : PreferenceMend::Start::NewPlayer;
    damagedCopy_ = files::AsidePath(path_);
    RecordMend();
    damagedCopy_ = files::MoveAside(path_);
    log::Error("The saved game is unreadable ({}). It is kept as {}", why, damagedCopy_);
    if (copy) TakeInstead(*copy, lastGood_.Text());
}

/// The copy of the last good start, unless the disk cut the player's id out of it: it then holds the
/// values of a player whom no file names any more, and a new player is made instead.
const preference_file::Reading* Preferences::PlayerCopy() const {
    const Reading* copy = lastGood_.Reading();
    if (!copy) return nullptr;
    return copy->IsSound() || copy->values.contains(kPlayer) ? copy : nullptr;
}

Preferences::~Preferences() {
    try {
        Save();
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
    }
}

Preferences::KeyState Preferences::StateOf(std::string_view key) const {
    const auto found = states_.find(key);
    return found == states_.end() ? KeyState::Sound : found->second;
}

Preferences::Keys Preferences::KeysThat(bool (*isIn)(KeyState)) const {
    Keys keys;
    for (const auto& [key, state] : states_) {
        if (isIn(state)) keys.insert(key);
    }
    return keys;
}

void Preferences::NoteDamaged(std::string_view key) {
    if (!IsUnsealed(key)) states_[std::string(key)] = KeyState::Lost;
}

bool Preferences::IsDamaged(std::string_view key) const {
    return IsDamagedState(StateOf(key));
}

/// Each value that the disk changed, or cut off, comes from the last good start where that copy holds
/// it soundly. A name that the disk changed is left out; its value, under the right name, is among the
/// broken.
void Preferences::MendBroken(const Reading& found) {
    isAsFound_ = false;
    unsaved_ = true;
    const Reading* earlier = lastGood_.Reading();
    Keys damaged = found.broken;
    damaged.insert(found.strays.begin(), found.strays.end());
    // Without seals, what a file cut short lost is what the copy holds and it does not.
    if (!found.isSealed && !found.isWhole && earlier) {
        for (const auto& [key, value] : earlier->values) {
            if (!found.values.contains(key)) damaged.insert(key);
        }
    }
    Keys lost;
    for (const std::string& key : damaged) {
        const bool isInEarlier = earlier && earlier->values.contains(key);
        if (earlier && earlier->HoldsSoundly(key)) {
            values_[key] = *earlier->At(key);
            states_[key] = KeyState::FromLastGood;
            log::Warning("The saved value {} was changed on the disk. The last good start's takes its place",
                         key);
        } else if (found.strays.contains(key) && !isInEarlier) {
            values_.erase(key);
            log::Warning("{} was never saved. It is a name that the disk changed, and is left out", key);
        } else {
            lost.insert(key);
            states_[key] = KeyState::Unsealed;
        }
    }
    changedOnDisk_ = lost;
    mustKeepFound_ = true;
}

/// A build that knows nothing of seals writes, without them, a new player or the copy of the last good
/// start when it cannot read a sealed save. The sealed save takes its place again.
bool Preferences::TakeSealedCopyOf(const Reading& found) {
    const auto taken = sealed_copies::Replaced(path_, found, lastGood_);
    if (!taken) return false;
    try {
        damagedCopy_ = KeepCopy();
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
        return false;
    }
    TakeInstead(taken->reading, taken->text);
    start_ = taken->isOtherPlayer ? PreferenceMend::Start::Reclaimed : PreferenceMend::Start::TakenBack;
    log::Warning(
        "A build that cannot read seals wrote the save without them. The sealed one takes its "
        "place again");
    return true;
}

void Preferences::KeepWhatWasFound() {
    try {
        KeepFound();
    } catch (const files::Error& error) {
        log::Error("The save was changed on the disk, and no copy of it could be kept. {}", error.what());
    }
}

/// Throws files::Error, and then it is tried again before the next write, which must wait for it.
void Preferences::KeepFound() {
    if (!mustKeepFound_ || isFrozen_) return;
    damagedCopy_ = KeepCopy(changedOnDisk_);
    mustKeepFound_ = false;
    for (const std::string& key : changedOnDisk_)
        log::Error("The saved value {} was changed on the disk. The save is kept as {}", key, damagedCopy_);
}

/// The file in place is written with the copy's values as soon as a frame ends.
void Preferences::TakeInstead(const Reading& copy, const std::string& text) {
    values_ = copy.values;
    textAsFound_ = text;
    // What the disk changed in the copy too is held by no copy at all.
    states_.clear();
    for (const Keys* keys : {&copy.broken, &copy.strays}) {
        for (const std::string& key : *keys) states_[key] = KeyState::Unsealed;
    }
    if (start_ == PreferenceMend::Start::AsFound) start_ = PreferenceMend::Start::Restored;
    unsaved_ = true;
    log::Warning("The save of the last good start, {}, takes its place", lastGood_.Path());
}

void Preferences::KeepAsLastGood() {
    if (WasRestored() || textAsFound_.empty() || isFrozen_) return;
    if (isAsFound_ && DamagedKeys().empty()) {
        const Reading found = preference_file::Read(textAsFound_);
        return lastGood_.Write(found.isCurrentForm ? textAsFound_ : preference_file::Write(found.values, {}));
    }
    // A value that is still damaged must not take the place of a sound one in the copy.
    Values kept = values_;
    if (const Reading* earlier = lastGood_.Reading()) {
        for (const std::string& key : DamagedKeys()) {
            if (earlier->HoldsSoundly(key)) kept[key] = *earlier->At(key);
        }
    }
    lastGood_.Write(Serialise(kept));
}

bool Preferences::TakeEarlier(std::string_view key) {
    if (isFrozen_ || replaced_.contains(key)) return false;
    const Reading* earlier = lastGood_.Reading();
    if (!earlier || !earlier->HoldsSoundly(key)) return false;
    const auto value = earlier->At(key);
    const auto found = ValueAt(values_, key);
    if (value == found) return false;
    replaced_.emplace(std::string(key), found);
    values_[std::string(key)] = *value;
    states_[std::string(key)] = KeyState::FromLastGood;
    isAsFound_ = false;
    mustKeepFound_ = true;
    unsaved_ = true;
    log::Warning("The saved value {} made no sense. The last good start's takes its place", key);
    return true;
}

void Preferences::PutBack(std::string_view key) {
    const auto replaced = replaced_.find(key);
    if (replaced == replaced_.end() || StateOf(key) != KeyState::FromLastGood) return;
    if (replaced->second) {
        values_[std::string(key)] = *replaced->second;
    } else {
        values_.erase(std::string(key));
    }
    states_.erase(std::string(key));
}

bool Preferences::HoldsText(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<std::string>(found->second);
}

void Preferences::KeepValuesAsLastGood() {
    if (!isFrozen_) lastGood_.Write(Serialise());
}

std::string Preferences::Kept(std::string copy) {
    if (damagedCopy_.empty()) damagedCopy_ = copy;
    return copy;
}

bool Preferences::FallBackToLastGood() {
    if (isFrozen_) return false;
    const Reading* copy = lastGood_.Reading();
    // A copy that has lost the player too is no better than what was found.
    if (!copy || lastGood_.Text() == textAsFound_) return false;
    if (!copy->HoldsSoundly(kPlayer) || !copy->HoldsSoundly("LOGIN_COUNT")) return false;
    try {
        damagedCopy_ = KeepCopy();  // what was found, for a player who would rather have it back
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
        return false;
    }
    start_ = PreferenceMend::Start::AsFound;
    TakeInstead(*copy, lastGood_.Text());
    return true;
}

std::string Preferences::Serialise(const Values& values) const {
    return preference_file::Write(values,
                                  KeysThat([](KeyState state) { return state == KeyState::Unsealed; }));
}

template <class Kind>
Kind Preferences::Get(std::string_view key, Kind fallback) const {
    const auto found = values_.find(key);
    const Kind* value = found == values_.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // What the game sets is what it means, whatever the disk did to what was there.
    if (IsUnsealed(key)) {
        states_[std::string(key)] = KeyState::Lost;
        unsaved_ = true;
    }
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    unsaved_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) unsaved_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    unsaved_ = true;
}

PreferenceMend Preferences::Mend() const {
    PreferenceMend mend{.start = start_, .earlier = EarlierKeys(), .lost = DamagedKeys()};
    for (const std::string* copy : {&damagedCopy_, &lastGood_.KeptAs()}) {
        if (!copy->empty()) mend.kept.push_back(*copy);
    }
    return untold_.With(mend);
}

void Preferences::MendTold() {
    isMendTold_ = true;
    untold_ = {};
    if (recordedMend_.empty() || isFrozen_) return;
    try {
        files::Remove(MendPath());
        recordedMend_.clear();
    } catch (const files::Error& error) {
        log::Warning("{}", error.what());
    }
}

/// Before the mended save is written: were the run to end before the player is told, the next tells.
void Preferences::RecordMend() {
    if (isMendTold_ || isFrozen_) return;
    const PreferenceMend mend = Mend();
    if (mend.IsEmpty()) return;
    std::string text = mend.ToText();
    if (text == recordedMend_) return;
    try {
        WriteFile(MendPath(), text);
        recordedMend_ = std::move(text);
    } catch (const files::Error& error) {
        log::Warning("What was mended in the save could not be noted. {}", error.what());
    }
}

/// Throws files::Error where the file as found could not be kept: it must not be overwritten yet.
void Preferences::BeforeWrite() {
    KeepFound();
    RecordMend();
}

void Preferences::Flush() {
    if (isFrozen_) return;
    if (writing_ && writing_->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishBackgroundWrite();
    if (framesUntilRetry_ > 0) --framesUntilRetry_;
    if (!unsaved_ || framesUntilRetry_ > 0) return;
    try {
        BeforeWrite();
    } catch (const files::Error& error) {
        return Failed(error);
    }
    writing_ =
        std::make_unique<BackgroundWrite>(std::async(std::launch::async, WriteFile, path_, Serialise()));
    unsaved_ = false;
}

void Preferences::FinishBackgroundWrite() {
    if (!writing_) return;
    try {
        std::exchange(writing_, nullptr)->outcome.get();
        failing_ = false;
        writeFailure_.clear();
    } catch (const files::Error& error) {
        Failed(error);
    }
}

void Preferences::Failed(const files::Error& error) {
    unsaved_ = true;
    framesUntilRetry_ = kRetryFrames;
    writeFailure_ = error.Reason();
    if (!std::exchange(failing_, true)) log::Error("{}", error.what());
}

void Preferences::Save() {
    if (isFrozen_) return;
    FinishBackgroundWrite();
    if (!unsaved_) return;
    try {
        BeforeWrite();
        WriteFile(path_, Serialise());
    } catch (const files::Error& error) {
        writeFailure_ = error.Reason();
        throw;
    }
    unsaved_ = false;
    writeFailure_.clear();
}

void Preferences::Transact(const std::function<void()>& change) {
    Values before = values_;
    // A value that the disk changed is trusted no more for a change that did not land.
    auto statesBefore = states_;
    const bool nested = std::exchange(inTransaction_, true);
    try {
        change();
        if (!nested) Save();
        inTransaction_ = nested;
    } catch (...) {
        values_ = std::move(before);
        states_ = std::move(statesBefore);
        inTransaction_ = nested;
        throw;
    }
}

namespace {

/// Whether the copy kept as `text` holds the same as `found` under every one of `damaged`.
template <class Values, class Keys>
bool HoldsTheSame(const std::string& text, const Values& found, const Keys& damaged) {
    try {
        const Values kept = preference_file::Read(text).values;
        // A value that the disk cut off is held by neither, and that makes no two files the same.
        return std::ranges::all_of(damaged, [&](const auto& key) {
            const auto value = ValueAt(found, key);
            return value && ValueAt(kept, key) == value;
        });
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::string Preferences::KeepCopy(const Keys& damaged) {
    if (isFrozen_) throw files::Error("Nothing is written beside a save that did not open");
    // A fault that lasts is met at every start, and one copy of it is enough.
    const std::string folder = path_.substr(0, path_.find_last_of('/') + 1);
    const bool byValue = !damaged.empty() && !textAsFound_.empty();
    const Values found = byValue ? preference_file::Read(textAsFound_).values : Values();
    for (const std::string& name : files::List(folder + ".")) {
        const std::string other = folder + name;
        if (!other.starts_with(path_ + ".unreadable")) continue;
        const std::string text = files::Read(other);
        if (text == textAsFound_ || (byValue && HoldsTheSame(text, found, damaged))) return Kept(other);
    }
    const std::string copy = files::AsidePath(path_);
    WriteFile(copy, textAsFound_);
    return Kept(copy);
}

}  // namespace tw
