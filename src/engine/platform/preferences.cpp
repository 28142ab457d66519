#include "engine/platform/preferences.hpp"

#include <future>
#include <limits>

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"

namespace tw {
namespace {

constexpr int kRetryFrames = 300;

void WriteFile(const std::string& path, const std::string& text) {
    files::Replace(path, text, files::Readers::OwnerOnly);
}

}  // namespace

struct Preferences::BackgroundWrite {
    std::future<void> outcome;
};

Preferences::Preferences(std::string path) : path_(std::move(path)), isFrozen_(path_.empty()) {
    if (isFrozen_) return;
    try {
        if (const auto text = files::ReadIfExists(path_)) {
            values_ = Parse(*text);
            textAsFound_ = *text;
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

Preferences::Values Preferences::Parse(const std::string& text) {
    const Json stored = Json::Parse(text);
    if (!stored.IsObject()) throw JsonError("Expected an object in JSON");
    Values values;
    for (const auto& [key, value] : stored.Members()) {
        if (value.IsString()) {
            values[key] = value.AsString();
        } else if (value.IsInteger()) {
            values[key] = value.AsInt();
        } else {
            // JSON writes a number that is not finite as null.
            values[key] = static_cast<float>(value.AsDouble(std::numeric_limits<double>::quiet_NaN()));
        }
    }
    return values;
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
    values_ = Parse(text);
    textAsFound_ = text;
    damagedKeys_.clear();
    wasRestored_ = true;
    unsaved_ = true;
    log::Warning("The save of the last good start, {}, takes its place", LastGoodPath());
}

void Preferences::KeepAsLastGood() {
    if (wasRestored_ || !damagedKeys_.empty() || textAsFound_.empty()) return;
    WriteLastGood(textAsFound_);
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

std::string Preferences::Serialise() const {
    Json::Object members;
    for (const auto& [key, value] : values_) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json(std::move(members)).DumpIndented() + "\n";
}

template <class Kind>
Kind Preferences::Get(std::string_view key, Kind fallback) const {
    const auto found = values_.find(key);
    const Kind* value = found == values_.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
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
    const bool nested = std::exchange(inTransaction_, true);
    try {
        change();
        if (!nested) Save();
        inTransaction_ = nested;
    } catch (...) {
        values_ = std::move(before);
        inTransaction_ = nested;
        throw;
    }
}

std::string Preferences::KeepCopy() {
    if (isFrozen_) throw files::Error("Nothing is written beside a save that did not open");
    // A fault that lasts is met at every start, and one copy of it is enough.
    const std::string folder = path_.substr(0, path_.find_last_of('/') + 1);
    for (const std::string& name : files::List(folder + ".")) {
        const std::string other = folder + name;
        if (other.starts_with(path_ + ".unreadable") && files::Read(other) == textAsFound_)
            return Kept(other);
    }
    const std::string copy = files::AsidePath(path_);
    WriteFile(copy, textAsFound_);
    return Kept(copy);
}

}  // namespace tw
