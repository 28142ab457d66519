#include "net/cloud/row.hpp"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace tw::cloud {
namespace {

using Json = nlohmann::json;

// Both bound the work that a stranger's text can cause.
constexpr std::size_t kMaxAttributes = 32;
constexpr std::size_t kMaxPageBytes = 2 << 20;

Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

bool FitsInt64(const Json& value) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= kLargest : value.is_number_integer();
}

std::optional<Row> ToRow(const Json& object) {
    if (!object.is_object() || object.size() > kMaxAttributes) return std::nullopt;
    Row row;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) {
            row.Set(name, value.get<std::string>());
        } else if (FitsInt64(value)) {
            row.Set(name, value.get<std::int64_t>());
        } else {
            return std::nullopt;
        }
    }
    return row;
}

}  // namespace

Row& Row::Set(std::string_view name, Value value) {
    const auto held = std::ranges::find(attributes_, name, &Attribute::name);
    if (held == attributes_.end()) {
        attributes_.push_back({std::string(name), std::move(value)});
    } else {
        held->value = std::move(value);
    }
    return *this;
}

const Row::Value* Row::Find(std::string_view name) const {
    const auto held = std::ranges::find(attributes_, name, &Attribute::name);
    return held == attributes_.end() ? nullptr : &held->value;
}

std::string Row::Text(std::string_view name) const {
    const auto* text = std::get_if<std::string>(Find(name));
    return text ? *text : std::string();
}

std::int64_t Row::Number(std::string_view name) const {
    const auto* number = std::get_if<std::int64_t>(Find(name));
    return number ? *number : 0;
}

std::string EncodeRow(const Row& row) {
    Json object = Json::object();
    for (const Row::Attribute& attribute : row.Attributes()) {
        std::visit([&](const auto& value) { object[attribute.name] = value; }, attribute.value);
    }
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Row> DecodeRow(std::string_view json) {
    return ToRow(Parse(json));
}

std::string JoinEncodedRows(const std::vector<std::string>& rows) {
    std::string page = "[";
    for (const std::string& row : rows) {
        if (page.size() + row.size() + 2 > kMaxPageBytes) break;
        if (page.size() > 1) page += ',';
        page += row;
    }
    page += ']';
    return page;
}

std::optional<std::vector<Row>> DecodeRows(std::string_view json) {
    if (json.size() > kMaxPageBytes) return std::nullopt;
    const Json page = Parse(json);
    if (!page.is_array()) return std::nullopt;
    std::vector<Row> rows;
    for (const Json& element : page) {
        if (auto row = ToRow(element)) rows.push_back(std::move(*row));
    }
    return rows;
}

bool IsJson(std::string_view text) {
    return Json::accept(text);
}

}  // namespace tw::cloud
