#include "engine/platform/preferences.hpp"

#include <algorithm>
#include <future>
#include <limits>

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/preference_seals.hpp"

namespace tw {
namespace {

constexpr int kRetryFrames = 300;

void WriteFile(const std::string& path, const std::string& text) {
    files::Replace(path, text, files::Readers::OwnerOnly);
}

template <class Values>
Json AsJson(const typename Values::mapped_type& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

template <class Values>
std::optional<typename Values::mapped_type> ValueAt(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

struct Preferences::BackgroundWrite {
    std::future<void> outcome;
};

Preferences::Preferences(std::string path) : path_(std::move(path)), isFrozen_(path_.empty()) {
    if (isFrozen_) return;
    try {
        if (const auto text = files::ReadIfExists(path_)) {
            const Reading found = Read(*text);
            values_ = found.values;
            textAsFound_ = *text;
            if (!found.broken.empty() || !found.strays.empty()) MendBroken(found);
        } else if (const auto copy = ReadLastGood()) {
            // The file was moved aside, and the run that took the copy ended before writing it back.
            TakeInstead(*copy);
        }
    } catch (const std::runtime_error& error) {
        damagedCopy_ = files::MoveAside(path_);
        log::Error("The saved game is unreadable ({}). It is kept as {}", error.what(), damagedCopy_);
        if (const auto copy = ReadLastGood()) {
            TakeInstead(*copy);
        } else {
            wasUnreadable_ = true;
        }
    }
}

Preferences::~Preferences() {
    try {
        Save();
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
    }
}

Preferences::Reading Preferences::Read(const std::string& text) {
    const Json stored = Json::Parse(text);
    if (!stored.IsObject()) throw JsonError("Expected an object in JSON");
    Reading reading;
    Values& values = reading.values;
    const Json* sealed = nullptr;
    for (const auto& [key, value] : stored.Members()) {
        if (key == seals::kMember) {
            sealed = &value;
        } else if (value.IsString()) {
            values[key] = value.AsString();
        } else if (value.IsInteger()) {
            values[key] = value.AsInt();
        } else {
            // JSON writes a number that is not finite as null.
            values[key] = static_cast<float>(value.AsDouble(std::numeric_limits<double>::quiet_NaN()));
        }
    }
    // A file of a build that sealed nothing is taken as it is.
    if (!sealed) return reading;
    const auto sealOf = seals::Read(*sealed);
    if (!sealOf) {
        log::Warning("The seals of the saved values are damaged. The values are taken as they are");
        return reading;
    }
    for (const auto& [key, seal] : *sealOf) {
        const auto value = ValueAt(values, key);
        if (!value || !seals::Holds(seal, key, AsJson<Values>(*value))) reading.broken.insert(key);
    }
    for (const auto& [key, value] : values) {
        if (!sealOf->contains(key)) reading.strays.insert(key);
    }
    return reading;
}

/// Each value that the disk changed comes from the last good start where that copy holds it soundly.
/// A name that the disk changed is left out; its value, under the right name, is among the broken.
void Preferences::MendBroken(const Reading& found) {
    isAsFound_ = false;
    unsaved_ = true;
    const auto earlier = ReadLastGoodValues();
    Keys damaged = found.broken;
    damaged.insert(found.strays.begin(), found.strays.end());
    Keys lost;
    for (const std::string& key : damaged) {
        const bool isInEarlier = earlier && earlier->values.contains(key);
        if (isInEarlier && !earlier->broken.contains(key) && !earlier->strays.contains(key)) {
            values_[key] = earlier->values.at(key);
            earlierKeys_.insert(key);
            log::Warning("The saved value {} was changed on the disk. The last good start's takes its place",
                         key);
        } else if (found.strays.contains(key) && !isInEarlier) {
            values_.erase(key);
            log::Warning("{} was never saved. It is a name that the disk changed, and is left out", key);
        } else {
            lost.insert(key);
            damagedKeys_.insert(key);
            unsealed_.insert(key);
        }
    }
    changedOnDisk_ = lost;
    mustKeepFound_ = true;
}

void Preferences::KeepWhatWasFound() {
    if (!mustKeepFound_ || isFrozen_) return;
    mustKeepFound_ = false;
    try {
        damagedCopy_ = KeepCopy(changedOnDisk_);
    } catch (const files::Error& error) {
        log::Error("The save was changed on the disk, and no copy of it could be kept. {}", error.what());
        // Tried again before the next write, which would overwrite what was found.
        mustKeepFound_ = true;
        return;
    }
    for (const std::string& key : changedOnDisk_)
        log::Error("The saved value {} was changed on the disk. The save is kept as {}", key, damagedCopy_);
}

std::optional<Preferences::Reading> Preferences::ReadLastGoodValues() const {
    const auto text = ReadLastGood();
    return text ? std::optional(Read(*text)) : std::nullopt;
}

std::optional<std::string> Preferences::ReadLastGood() const {
    try {
        auto text = files::ReadIfExists(LastGoodPath());
        if (text) Parse(*text);
        return text;
    } catch (const std::runtime_error& error) {
        log::Error("The copy of the last good start is unreadable too ({})", error.what());
        return std::nullopt;
    }
}

/// The file in place is written with the copy's values as soon as a frame ends.
void Preferences::TakeInstead(const std::string& text) {
    const Reading copy = Read(text);
    values_ = copy.values;
    textAsFound_ = text;
    // What the disk changed in the copy too is held by no copy at all.
    damagedKeys_ = copy.broken;
    damagedKeys_.insert(copy.strays.begin(), copy.strays.end());
    unsealed_ = damagedKeys_;
    wasRestored_ = true;
    unsaved_ = true;
    log::Warning("The save of the last good start, {}, takes its place", LastGoodPath());
}

void Preferences::KeepAsLastGood() {
    if (wasRestored_ || textAsFound_.empty()) return;
    if (isAsFound_ && damagedKeys_.empty()) return WriteLastGood(textAsFound_);
    // A value that is still damaged must not take the place of a sound one in the copy.
    Values kept = values_;
    if (const auto earlier = ReadLastGoodValues()) {
        for (const std::string& key : damagedKeys_) {
            if (earlier->broken.contains(key) || earlier->strays.contains(key)) continue;
            if (const auto value = ValueAt(earlier->values, key)) kept[key] = *value;
        }
    }
    WriteLastGood(Serialise(kept));
}

bool Preferences::TakeEarlier(std::string_view key) {
    if (isFrozen_ || replaced_.contains(key)) return false;
    const auto earlier = ReadLastGoodValues();
    if (!earlier || earlier->broken.contains(key) || earlier->strays.contains(key)) return false;
    const auto value = ValueAt(earlier->values, key);
    const auto found = ValueAt(values_, key);
    if (!value || value == found) return false;
    replaced_.emplace(std::string(key), found);
    values_[std::string(key)] = *value;
    earlierKeys_.emplace(key);
    unsealed_.erase(std::string(key));
    isAsFound_ = false;
    mustKeepFound_ = true;
    unsaved_ = true;
    log::Warning("The saved value {} made no sense. The last good start's takes its place", key);
    return true;
}

void Preferences::PutBack(std::string_view key) {
    const auto replaced = replaced_.find(key);
    if (replaced == replaced_.end() || !earlierKeys_.contains(key)) return;
    if (replaced->second) {
        values_[std::string(key)] = *replaced->second;
    } else {
        values_.erase(std::string(key));
    }
    earlierKeys_.erase(std::string(key));
}

bool Preferences::HoldsText(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<std::string>(found->second);
}

void Preferences::KeepValuesAsLastGood() {
    WriteLastGood(Serialise());
}

void Preferences::WriteLastGood(const std::string& text) {
    if (isFrozen_) return;
    try {
        if (files::ReadIfExists(LastGoodPath()) != text) WriteFile(LastGoodPath(), text);
    } catch (const files::Error& error) {
        log::Warning("{}", error.what());
    }
}

std::string Preferences::Kept(std::string copy) {
    if (damagedCopy_.empty()) damagedCopy_ = copy;
    return copy;
}

bool Preferences::FallBackToLastGood() {
    if (isFrozen_) return false;
    const auto copy = ReadLastGood();
    if (!copy || *copy == textAsFound_) return false;
    try {
        damagedCopy_ = KeepCopy();  // what was found, for a player who would rather have it back
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
        return false;
    }
    TakeInstead(*copy);
    return true;
}

std::string Preferences::Serialise(const Values& values) const {
    Json::Object members;
    for (const auto& [key, value] : values) members.emplace_back(key, AsJson<Values>(value));
    Json sealed = seals::Of(members, unsealed_);
    members.emplace_back(std::string(seals::kMember), std::move(sealed));
    return Json(std::move(members)).DumpIndented() + "\n";
}

template <class Kind>
Kind Preferences::Get(std::string_view key, Kind fallback) const {
    const auto found = values_.find(key);
    const Kind* value = found == values_.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // What the game sets is what it means, whatever the disk did to what was there.
    if (unsealed_.erase(std::string(key)) > 0) unsaved_ = true;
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

void Preferences::Flush() {
    if (isFrozen_) return;
    if (writing_ && writing_->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishBackgroundWrite();
    if (framesUntilRetry_ > 0) --framesUntilRetry_;
    if (!unsaved_ || framesUntilRetry_ > 0) return;
    KeepWhatWasFound();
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
        unsaved_ = true;
        framesUntilRetry_ = kRetryFrames;
        writeFailure_ = error.Reason();
        if (!std::exchange(failing_, true)) log::Error("{}", error.what());
    }
}

void Preferences::Save() {
    if (isFrozen_) return;
    FinishBackgroundWrite();
    if (!unsaved_) return;
    KeepWhatWasFound();
    try {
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
    Keys unsealedBefore = unsealed_;
    const bool nested = std::exchange(inTransaction_, true);
    try {
        change();
        if (!nested) Save();
        inTransaction_ = nested;
    } catch (...) {
        values_ = std::move(before);
        unsealed_ = std::move(unsealedBefore);
        inTransaction_ = nested;
        throw;
    }
}

/// Whether the copy kept as `text` holds the same as `found` under every one of `damaged`.
template <class Values, class Keys>
bool HoldsTheSame(const std::string& text, const Values& found, const Keys& damaged,
                  Values (*parse)(const std::string&)) {
    try {
        const Values kept = parse(text);
        return std::ranges::all_of(
            damaged, [&](const auto& key) { return ValueAt(kept, key) == ValueAt(found, key); });
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string Preferences::KeepCopy(const Keys& damaged) {
    if (isFrozen_) throw files::Error("Nothing is written beside a save that did not open");
    // A fault that lasts is met at every start, and one copy of it is enough.
    const std::string folder = path_.substr(0, path_.find_last_of('/') + 1);
    const bool byValue = !damaged.empty() && !textAsFound_.empty();
    const Values found = byValue ? Parse(textAsFound_) : Values();
    for (const std::string& name : files::List(folder + ".")) {
        const std::string other = folder + name;
        if (!other.starts_with(path_ + ".unreadable")) continue;
        const std::string text = files::Read(other);
        if (text == textAsFound_ || (byValue && HoldsTheSame(text, found, damaged, &Parse)))
            return Kept(other);
    }
    const std::string copy = files::AsidePath(path_);
    WriteFile(copy, textAsFound_);
    return Kept(copy);
}

}  // namespace tw
