#pragma once

#include <string_view>
#include <vector>

#include "net/cloud/row.hpp"

namespace tw::service {

/// What an attribute's value must look like.
enum class Form { UserId, ShortId, Day, Name, Label, Prose, Wear, Trick, Stamp, Count, Integer };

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

    /// Throws a Refusal unless the row has its keys and its author, and only well-formed attributes.
    void Check(const cloud::Row& row) const;
};

/// Throws a Refusal when there is no such table.
const TableSchema& SchemaOf(std::string_view table);

}  // namespace tw::service
