#pragma once

#include <string>
#include <utility>

namespace tw {

/// One computer opponent.
struct BotInfo {
    /// A place in the stock that is not filled yet.
    BotInfo() = default;

    BotInfo(std::string n, std::string d, std::string w, std::string t, std::string c)
        : UserName(std::move(n)),
          UserDisplayName(std::move(d)),
          StrWear(std::move(w)),
          StrTrick(std::move(t)),
          Class(c.empty() ? "N" : std::move(c)) {}

    std::string UserName;  ///< Its account id.
    std::string UserDisplayName;
    std::string StrWear;
    std::string StrTrick;
    std::string Class;

    bool operator==(const BotInfo&) const = default;
};

}  // namespace tw
