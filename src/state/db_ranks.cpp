/*
 * Grades a skater by the places of the last ten battles, listed newest first and joined by commas.
 * Every reader goes through ReadPlaces, so malformed text is graded as an empty history.
 * UpdRankHistory puts a new place in front and drops the oldest.
 */
#include "engine/platform/log.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"

namespace tw {
namespace {

constexpr int kBattlesKept = 10;
constexpr int kNoBattle = -1;
constexpr int kLastPlace = 10;
constexpr float kPlaceWithoutBattle = 7;
// The weights 10 + 9 + ... + 1 that GetSumRankRatio hands out; it must change together with
// kBattlesKept.
constexpr float kSumOfWeights = 55;

struct ClassBound {
    float worstAverage;
    const char* letter;
};
// The order must stay ascending, as GetClass takes the first bound that the average does not
// exceed: 1.8 passes S and A and gets B.
constexpr ClassBound kClasses[] = {{1.2f, "S"}, {1.5f, "A"}, {2.0f, "B"}, {2.7f, "C"},
                                   {3.6f, "D"}, {4.7f, "E"}, {5.8f, "F"}};

using Places = std::array<int, kBattlesKept>;

/// Histories come from other players too. One that is malformed counts as having no battle.
Places ReadPlaces(std::string_view history) {
    return ParseNumberList<kBattlesKept>(history).value_or(
        *ParseNumberList<kBattlesKept>(DB::kNoRankHistory));
}

}  // namespace

float DB::GetSumRankRatio(std::string_view str_ranks) const {
    float sum = 0;
    int weight = kBattlesKept;
    // The newest place weighs 10 and the oldest 1, and a battle not fought counts as 7. One first
    // place followed by nine empty entries gives (10 + 7 * 45) / 55, about 5.9, which is class G.
    for (const int place : ReadPlaces(str_ranks)) sum += (place < 0 ? kPlaceWithoutBattle : place) * weight--;
    return sum / kSumOfWeights;
}

std::string DB::GetClass(std::string_view str_ranks) const {
    // An empty history is set apart here, or it would be graded by its average like any other.
    if (ReadPlaces(str_ranks) == ReadPlaces(kNoRankHistory)) return "N";
    const float average = GetSumRankRatio(str_ranks);
    if (OnDebug) log::Info("{} : {}", average, str_ranks);
    for (const ClassBound& bound : kClasses) {
        if (average <= bound.worstAverage) return bound.letter;
    }
    return "G";
}

int DB::GetSumRank(std::string_view str_ranks) const {
    int sum = 0;
    // A battle not fought counts as 10 here, not as the 7 of the average, so ten empty entries sum
    // to 100.
    for (const int place : ReadPlaces(str_ranks)) AddSaturating(sum, place == kNoBattle ? kLastPlace : place);
    return sum;
}

int DB::GetLastRank() const {
    return ReadPlaces(CurrentRankHistory).front();
}

void DB::UpdRankHistory(int newrank) {
    Places places = ReadPlaces(CurrentRankHistory);
    std::shift_right(places.begin(), places.end(), 1);
    places.front() = newrank;
    CurrentRankHistory = text::Join(places, ",");
}

}  // namespace tw
