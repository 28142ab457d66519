#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "park/park_record.hpp"
#include "replay/recording.hpp"

namespace tw {

/// A recording, its look and its framing, in whole numbers. The names are the keys of the file;
/// docs/replays.md has the format.
struct DataRepFrames {
    static constexpr float kHundredths = 100;

    std::string wear;
    int camh = 0, camv = 0;  ///< The sliders, in hundredths.
    int camtype = 1;
    std::vector<int> f_sca, sca;
    std::vector<int> f_mot, t_mot;
    std::vector<std::string> mot;
    std::vector<int> f_spa, spa;
    std::vector<int> f_arm, arm;
    std::vector<int> f_rgd, rgd;
    std::vector<int> f_tri, tri;
    std::vector<int> f_smo, smo;
    std::vector<int> posi, roti;  ///< Three for each sample, in thousandths.

    /// With no look and no framing yet.
    static DataRepFrames Of(const Recording& recording);
    /// Of frames that Of made or Parse passed.
    Recording ToRecording() const;

    bool operator==(const DataRepFrames&) const = default;
};

/// A video, as it lies in a slot and as it is published.
struct ReplayDataForJson {
    DataRepFrames frames;
    JibListForJson park;

    /// Safe on text from strangers, and depends on nothing else: it gives a video that can be played, or
    /// throws a JsonError that says what is wrong.
    static ReplayDataForJson Parse(std::string_view text);

    std::string ToText() const;

    bool operator==(const ReplayDataForJson&) const = default;
};

}  // namespace tw
