/*
 * Parses, holds and prints JSON, leaving the text itself to nlohmann's library. Parse has the
 * library send events to Builder, which keeps a stack of open containers and hands each finished
 * value to the innermost one, or to the result when none is open. Printing goes the other way,
 * through a copy in the library's own type. The typed readers share Get, which accepts null as
 * empty and throws on any other mismatch.
 */
#include "engine/platform/json.hpp"

#include <nlohmann/json.hpp>

namespace tw {
namespace {

using Native = nlohmann::ordered_json;

/// Builds the value as the parser reads it, so that the depth is checked before it costs anything.
class Builder final : public nlohmann::json_sax<Native> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Whole numbers are held as signed 64-bit. Larger ones become doubles, so
        // 9223372036854775808 no longer counts as an integer.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    // Close runs before Put, so the finished object lands in its parent and not in itself.
    bool end_object() override { return Put(Close().members); }
    bool end_array() override { return Put(Close().items); }

    bool key(std::string& name) override {
        // The null holds the place until the member's value arrives and Put overwrites it.
        open_.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Native::exception&) override {
        throw JsonError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    // An array or object still being read. Only an object has members, because its key arrives
    // before any value.
    struct Container {
        Json::Array items;
        Json::Object members;
    };

    bool Open() {
        // Tested before adding: 32 containers may be open and the next one throws. For parsed
        // values this also bounds the recursion in ToNative.
        if (std::ssize(open_) == Json::kMaxDepth) throw JsonError("JSON is nested too deeply");
        open_.emplace_back();
        return true;
    }

    Container Close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }

    // For {"a":[1]}, key stores "a" with null, Open pushes the array, 1 joins its items, and
    // closing the array puts it in place of the null.
    bool Put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().members.empty()) {
            open_.back().items.push_back(std::move(value));
        } else {
            open_.back().members.back().second = std::move(value);
        }
        return true;
    }

    std::vector<Container> open_;
};

Native ToNative(const Json& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    // Must precede IsNumber, which holds for integers too; otherwise 1 would be written as 1.0.
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();

    // Starting from an explicit empty container makes an empty array print as [] and not as null.
    Native native = value.IsArray() ? Native::array() : Native::object();
    if (value.IsArray()) {
        for (const Json& item : value.Items()) native.push_back(ToNative(item));
    } else {
        for (const auto& [name, member] : value.Members()) native[name] = ToNative(member);
    }
    return native;
}

std::string Write(const Json& value, int indent) {
    // An indent of -1 means a single line. Bytes that are not valid UTF-8 are written as the
    // replacement character, where the default handler would throw.
    return ToNative(value).dump(indent, ' ', false, Native::error_handler_t::replace);
}

}  // namespace

template <class Kind>
const Kind& Json::Get(const char* kindName) const {
    // Static, because a reference to it is returned and must outlive the call. Other references
    // point into this value and last only while it keeps its contents.
    static const Kind empty{};
    if (IsNull()) return empty;
    if (const Kind* value = std::get_if<Kind>(&value_)) return *value;
    throw JsonError(std::string("Expected ") + kindName + " in JSON");
}

Json::Json(const Json&) = default;
[[gnu::noinline]] Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
[[gnu::noinline]] Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    Native::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    return Write(*this, -1);
}

std::string Json::DumpIndented() const {
    return Write(*this, 2);
}

bool Json::AsBool(bool fallback) const {
    // Null is handled before Get, which would give false whatever the fallback.
    return IsNull() ? fallback : Get<bool>("true or false");
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    // A number such as 3000000000 throws here instead of wrapping round.
    if (!std::in_range<int>(value)) throw JsonError("A number in JSON is out of range");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    return IsNull() ? fallback : Get<std::int64_t>("a whole number");
}

double Json::AsDouble(double fallback) const {
    // Whole numbers are stored apart from doubles, so 2 needs converting. The reverse is refused:
    // AsInt64 throws on 2.0.
    if (IsInteger()) return static_cast<double>(AsInt64());
    return IsNull() ? fallback : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a string");
}

const Json::Array& Json::Items() const {
    return Get<Array>("an array");
}

const Json::Object& Json::Members() const {
    return Get<Object>("an object");
}

const Json& Json::operator[](std::string_view name) const {
    // Returning a shared null lets lookups be chained: with no "a", value["a"]["b"] is null too.
    // Members throws when this is neither an object nor null.
    static const Json missing;
    for (const auto& [key, member] : Members()) {
        if (key == name) return member;
    }
    return missing;
}

Json& Json::Set(std::string_view name, Json value) {
    // Members has thrown by now for other kinds, so this replaces only null or an empty object,
    // and the std::get below cannot fail.
    if (Members().empty()) value_ = Object();
    Object& members = std::get<Object>(value_);
    const auto found = std::ranges::find(members, name, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json item) {
    // As in Set, only null or an empty array is replaced.
    if (Items().empty()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Kinds must match as well, so 1 and 1.0 differ, as do objects with the same members in
    // another order.
    return value_ == other.value_;
}

}  // namespace tw
