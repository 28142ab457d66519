#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw::cloud {

/// One row of a table: named texts and whole numbers.
class Row {
public:
    using Value = std::variant<std::string, std::int64_t>;

    struct Attribute {
        std::string name;
        Value value;

        bool operator==(const Attribute&) const = default;
    };

    Row() = default;
    Row(std::initializer_list<Attribute> attributes) : attributes_(attributes) {}

    Row& Set(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    /// Empty, or 0, when the attribute is missing or of the other type.
    std::string Text(std::string_view name) const;
    std::int64_t Number(std::string_view name) const;

    const std::vector<Attribute>& Attributes() const { return attributes_; }

    bool operator==(const Row&) const = default;

private:
    std::vector<Attribute> attributes_;
};

/// A row travels as one JSON object of strings and integers.
std::string EncodeRow(const Row& row);
std::optional<Row> DecodeRow(std::string_view json);

/// A page of rows travels as a JSON array. Elements that are no rows are left out of the result.
std::string JoinEncodedRows(const std::vector<std::string>& rows);
std::optional<std::vector<Row>> DecodeRows(std::string_view json);

/// Whether a text is one complete JSON document.
bool IsJson(std::string_view text);

}  // namespace tw::cloud
