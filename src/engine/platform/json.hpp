#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tw {

/// The text is no JSON, or a value is not of the kind that was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order.
///
///     const Json point = Json::Object{{"x", 1}, {"tags", Json::Array{"a", "b"}}};
///     const int x = Json::Parse(point.Dump())["x"].AsInt();
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr int kMaxDepth = 32;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}

    // Out of line: inlined, these bloat every caller and draw false warnings from GCC 12.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Safe on text from strangers. Throws when it is malformed or nested deeper than kMaxDepth.
    static Json Parse(std::string_view text);

    /// On one line without spaces, or with a member on each line.
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    /// Null, which is also what a missing member is, reads as the fallback or as empty.
    /// A value of any other kind, and a number that does not fit, throw.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The member of that name, or null.
    const Json& operator[](std::string_view name) const;

    /// Replaces or appends a member. Null becomes an object first.
    Json& Set(std::string_view name, Json value);

    /// Appends an item. Null becomes an array first.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& Get(const char* kindName) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace tw
