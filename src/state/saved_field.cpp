#include "state/saved_field.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "store/store_error.hpp"
#include "store/vorlix.hpp"

namespace tw::saved {
namespace {

/// Empty when it does not decrypt. The store never keeps an empty text.
std::string ReadText(std::string_view key, Form form) {
    try {
        return form == Form::Plain ? Vorlix::ReadString(key) : Vorlix::ReadEncString(key);
    } catch (const FormatError&) {
        return {};
    } catch (const CryptoError&) {
        return {};
    }
}

template <class Value>
std::optional<Value> Parsed(std::string_view key, Form form,
                            std::optional<Value> (*parse)(std::string_view)) {
    std::optional<Value> value;
    const auto take = [&](const std::string& stored) { return (value = parse(stored)).has_value(); };
    Load(key, take, form);
    return value;
}

/// A field that does not open or parse is taken from the last good start where it opens there.
bool Sound(std::string_view key, const std::function<bool()>& read) {
    // The disk changed it, and no copy held it: whatever it now reads as is a guess.
    if (Prefs().IsUnsealed(key)) return false;
    if (read()) return true;
    if (Prefs().TakeEarlier(key)) {
        if (read()) return true;
        Prefs().PutBack(key);
    }
    ReportDamaged(key);
    return false;
}

}  // namespace

void ReportDamaged(std::string_view key) {
    // Once a run is enough for a field that is read again and again.
    if (Prefs().IsDamaged(key)) return;
    Prefs().NoteDamaged(key);
    try {
        log::Error("The saved field {} is damaged. The save is kept as {}", key,
                   Prefs().KeepCopy({std::string(key)}));
    } catch (const files::Error& error) {
        log::Error("The saved field {} is damaged, and no copy could be kept. {}", key, error.what());
    }
}

bool IsDamaged(std::string_view key) {
    return Prefs().IsDamaged(key);
}

bool IsFromEarlierStart(std::string_view key) {
    return Prefs().WasRestored() || Prefs().EarlierKeys().contains(key);
}

bool Load(std::string_view key, const std::function<bool(const std::string&)>& take, Form form) {
    if (!Prefs().HasKey(key)) return false;
    return Sound(key, [&] {
        const std::string stored = ReadText(key, form);
        return !stored.empty() && take(stored);
    });
}

std::optional<std::string> Setting(std::string_view key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    std::string text;
    // Either fallback comes back only for a value of another kind.
    const bool isSound = Sound(key, [&] {
        text = Prefs().GetString(key, "0");
        return text == Prefs().GetString(key, "1");
    });
    return isSound ? std::optional(text) : std::nullopt;
}

std::optional<int> NumberSetting(std::string_view key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    int number = 0;
    const bool isSound = Sound(key, [&] {
        number = Prefs().GetInt(key, 0);
        return number == Prefs().GetInt(key, 1);
    });
    return isSound ? std::optional(number) : std::nullopt;
}

std::optional<int> Int(std::string_view key, Form form) {
    return Parsed(key, form, text::ParseInt);
}

std::optional<DateTime> Date(std::string_view key, Form form) {
    return Parsed(key, form, DateTime::Parse);
}

}  // namespace tw::saved
