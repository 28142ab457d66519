#pragma once

#include <string>

namespace tw {

/// What is known of the video in one local slot. Its dates are the server's UTC in kDateFormat.
struct InfoMyVideo {
    static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:s";

    int slotId = 0;
    int releaseId = -1;  ///< -1 until it is published.
    std::string makeDate;
    std::string detail;  ///< The line of tricks.
    int customLevel = 0;
    int numView = 0;  ///< Simulated, like numGood.
    int numGood = 0;
    int numViewC = 0;  ///< Counted by the service, like numGoodC.
    int numGoodC = 0;
    int minuteLastUpdate = 0;  ///< The publication's age at the last update of the counts.
    std::string releaseDate;

    bool operator==(const InfoMyVideo&) const = default;
};

}  // namespace tw
