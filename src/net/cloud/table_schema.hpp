#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/cloud/row.hpp"

namespace tw::cloud {

/// What an attribute's value must look like. A full name is a user id, a short name a short id.
enum class Form { FullName, ShortName, Day, Name, Label, Prose, Wear, Trick, Stamp, Count, Integer };

/// Which rows a player may read. The operator reads all.
enum class Readers { Everyone, HashKeyOwner, Nobody };

struct TableSchema {
    struct Attribute {
        std::string_view name;
        Form form;
    };

    std::string_view name;
    std::string_view hashKey;
    std::string_view rangeKey;  ///< Empty when the hash key alone names a row.
    std::string_view author;    ///< The attribute that names who wrote a row.
    Readers readers = Readers::Everyone;
    int lifetimeSeconds = 0;  ///< The longest that a row may live; 0 is for ever.
    std::vector<Attribute> attributes;

    /// What is wrong with a row, if anything: it needs its keys and its author, and each of the table's
    /// attributes that it has must be well formed. Neither end of the wire trusts the other with this.
    std::optional<std::string> FaultOf(const Row& row) const;

    bool Has(std::string_view attribute) const;
};

/// Null when there is no such table.
const TableSchema* FindSchema(std::string_view table);

}  // namespace tw::cloud
