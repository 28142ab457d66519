#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.hpp"

/// Reads the save store without trusting it. A field that does not decrypt or parse is taken from the
/// last good start, where it makes sense there; else it is reported, and then counts as absent: one
/// damaged value must not cost the player the rest.
namespace tw::saved {

enum class Form { Plain, Encrypted };

/// Logs an error that names the field, and keeps a copy of the store before it is overwritten.
void ReportDamaged(std::string_view key);

/// Whether the field was reported damaged in this run. Its fallback is then a guess, and must not
/// lead to rewriting anything that depends on it.
bool IsDamaged(std::string_view key);

/// Whether the field's value is that of the last good start, not the one found: the copy of that start
/// took the place of the whole save, or of this field, which made no sense.
bool IsFromEarlierStart(std::string_view key);

/// Hands the field's text to `take`, which answers whether it made sense. False for an absent field too.
bool Load(std::string_view key, const std::function<bool(const std::string&)>& take,
          Form form = Form::Encrypted);

std::optional<int> Int(std::string_view key, Form form = Form::Encrypted);
std::optional<DateTime> Date(std::string_view key, Form form = Form::Encrypted);

/// A preference that the game keeps as a text, or as a whole number. Empty when it is absent, or
/// when it is of the other kind, which is reported.
std::optional<std::string> Setting(std::string_view key);
std::optional<int> NumberSetting(std::string_view key);

}  // namespace tw::saved
