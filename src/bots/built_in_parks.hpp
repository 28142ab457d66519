#pragma once

#include <string>

namespace tw {

/// A row of park texts under data/parks, each read when it is asked for.
class BuiltInParks {
public:
    /// The files are `stem`, a number of so many digits from `first` on, and ".json".
    constexpr BuiltInParks(const char* stem, int digits, int first, int count)
        : stem_(stem), digits_(digits), first_(first), count_(count) {}

    int size() const { return count_; }

    /// Throws std::out_of_range for an index that is not in the row.
    std::string operator[](int index) const;

private:
    const char* stem_;
    int digits_, first_, count_;
};

/// battle_0.json to battle_3.json.
struct JsonBattle {
    BuiltInParks parks{"battle_", 1, 0, 4};
};

/// One group of five missions. The files are named by mission id: mission_00.json to mission_19.json.
template <int Group>
struct JsonMission {
    static constexpr int kCount = 5;
    BuiltInParks parks{"mission_", 2, kCount* Group, kCount};
};

using JsonMission0 = JsonMission<0>;
using JsonMission1 = JsonMission<1>;
using JsonMission2 = JsonMission<2>;
using JsonMission3 = JsonMission<3>;

}  // namespace tw
