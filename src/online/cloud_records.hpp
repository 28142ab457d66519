#pragma once

#include <cstdint>
#include <string>

// One record for each table of the service, a field for each attribute. Dates are UTC as the number
// yyyyMMddHHmmssfff and days the text yyyyMMdd. A short id is the first ten characters of a user id.
namespace tw {

/// A featured park.
struct CloudParkPick {
    std::string OwnerName;
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    std::string OwnerDevice;
    int WorkAmount = 0;  ///< How much editing went into it.
    int Order = 0;       ///< Its place among the featured parks.
    std::int64_t ReleaseDate = 0;
};

/// A published park.
struct CloudParkNew {
    std::string Day;
    std::int64_t ReleaseDate = 0;
    std::string OwnerName;
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    std::string OwnerDevice;
    int WorkAmount = 0;
};

/// One visit of another player's park.
struct CloudVisit {
    std::string OwnerName;
    std::int64_t VisitDate = 0;
    std::string VisitorName;
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    std::string VisitorParkOpen;  ///< "True" or "False".
    int Ex = 0;                   ///< Earned by the visitor, and paid to the owner at the next login.
};

/// A published video.
struct CloudVideo {
    std::string DayDiv;
    std::int64_t ReleaseDate = 0;
    std::string MakeDate;
    std::string UserName;  ///< A short id.
    std::string UserDisplayName;
    std::string Detail;
    int CustomLevel = 0;
    std::string VideoID;  ///< The short id, "_" and the release id.
};

/// One view or Good of a shared video.
struct CloudVideoView {
    std::string OwnerName;  ///< A short id.
    std::int64_t ViewDate = 0;
    int ReleaseID = 0;
    std::string ViewerName;  ///< A short id.
    int Good = 0;            ///< 1 for a Good, 0 for a view.
};

/// A logged error, for the operator.
struct CloudErrorReport {
    std::string Version;
    std::int64_t CreateDate = 0;
    std::string UserName;  ///< A short id.
    std::string Condition;
    std::string StackTrace;
    std::string GameMode;
    std::string Device;
    std::string OS;
    int LoginCount = 0;
    std::string UserDisplayName;
};

/// A gift from the operator.
struct CloudCompensation {
    std::string UserName;  ///< A short id.
    int X = 0;
    int Progress = 0;  ///< 0 waiting, 10 waiting with the park's restore, 1 received, -1 none found.
    std::int64_t RegisterDate = 0;
};

}  // namespace tw
