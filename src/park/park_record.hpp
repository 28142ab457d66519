#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Json;

/// One object of a stored park. The names are the keys of the file; docs/parks.md has the format.
struct JJ {
    int a = 0;  ///< Catalogue id.
    int b = 0;  ///< Deploy id at the time of writing; nobody reads it.
    /// Position, Euler angles and scale as "x,y,z": the older form, which is no longer written.
    std::string c, d, e;
    int f = 0, g = 0, h = 0, i = 0;  ///< Palette ids: bank, edge, rail, container.
    int px = 0, py = 0, pz = 0;      ///< Centimetres.
    int rx = 0, ry = 0, rz = 0;      ///< Tenths of a degree.
    int sx = 0, sy = 0, sz = 0;      ///< Percent.

    bool operator==(const JJ&) const = default;
};

/// A whole park, as it is saved, published and kept in a replay.
struct JibListForJson {
    /// Five times what a player can build. A stranger's park is cut off here.
    static constexpr size_t kMostObjects = 1000;

    int idmg = 0;  ///< The ground's texture.
    std::vector<JJ> parkInfo;

    /// Empty, and the reason logged, when the text is no park.
    static std::optional<JibListForJson> Parse(std::string_view text);
    /// Throws a JsonError when the value is no park.
    static JibListForJson FromJson(const Json& park);

    Json ToJson() const;
    std::string ToText() const;

    /// The first object decides for all whether the integers or the strings count.
    bool IsIntegerForm() const { return !parkInfo.empty() && parkInfo.front().sx != 0; }

    bool operator==(const JibListForJson&) const = default;
};

}  // namespace tw
