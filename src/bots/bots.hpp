#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The roster of computer opponents, as it stands in data/opponents.
struct Bots {
    /// A row's index is its letter's place here. The row of N is empty.
    static constexpr std::string_view kClassLetters = "NGFEDCBAS";

    using Table = std::array<std::vector<std::string>, kClassLetters.size()>;

    Bots();

    std::vector<std::string> SomeMaleNames;
    std::vector<std::string> SomeFemaleNames;
    Table UserNames;  ///< Account ids, which also name the faces.
    Table Wears;      ///< The same cell holds the same opponent's look.
};

}  // namespace tw
