#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tw {

/// What a start put right in a save that the disk had damaged, for the notice that tells the player.
/// It stays on the disk from before the mended save is first written until the player has closed the
/// notice, so that a start that ends before then is followed by one that tells it.
struct PreferenceMend {
    enum class Start {
        AsFound,
        /// The copy of the last good start took the place of the whole save.
        Restored,
        /// Neither the save nor any copy could be read, and a new player was made.
        NewPlayer,
        /// A build that cannot read seals had made a new player over a save that this one can read,
        /// which takes its place again.
        Reclaimed,
        /// Such a build had fallen back to the copy of an earlier start over a save that this one can
        /// read, which takes its place again.
        TakenBack,
    };

    Start start = Start::AsFound;
    /// Values taken from the last good start, one by one.
    std::set<std::string, std::less<>> earlier;
    /// Values that no copy held, which start afresh.
    std::set<std::string, std::less<>> lost;
    /// Where the damaged files were kept.
    std::vector<std::string> kept;

    bool IsEmpty() const { return start == Start::AsFound && earlier.empty() && lost.empty(); }

    /// Both, as one notice: the graver start, and the values and files of each.
    PreferenceMend With(const PreferenceMend& other) const;

    std::string ToText() const;
    /// Nothing for a text that makes no sense.
    static std::optional<PreferenceMend> FromText(const std::string& text);
};

}  // namespace tw
