/*
 * Builds the names and paths of park data and keeps the running counts of park work, experience
 * and visitors. Sums go through AddSaturating, so they stop at the limits of int instead of
 * wrapping. SetParkMove builds on GetParkMove, so what that returns for a missing or damaged value
 * also decides what is stored next.
 */
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"
#include "state/saved_field.hpp"
#include "store/v_crypto_extensions.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

constexpr int kMostWorkPerSave = 100;
/// What a measure that could not be read stands for: a park worked on, which nothing repairs or adds to.
constexpr int kWorkWhenUnknown = 100;

}  // namespace

std::string DB::GetParkJsonName() const {
    return "pj_" + UserID + ".json";
}

std::string DB::GetJsonMission(int missionId) const {
    const std::array groups{jsonMission0.parks, jsonMission1.parks, jsonMission2.parks, jsonMission3.parks};
    // The quotient picks one of the four groups and the remainder the entry in it; an id past the
    // fourth group makes at() throw.
    return groups.at(missionId / DBMission::kGroupSize)[missionId % DBMission::kGroupSize];
}

std::string DB::GetParkJsonPath() const {
    return Device::Current().DataPath(GetParkJsonName());
}

Bytes DB::GetParkJsonBytes() const {
    return ToBytes(VCryptoExtensions::MarkedBytesToString(AsBytes(files::Read(GetParkJsonPath()))));
}

void DB::SetParkMove(int num) {
    int work = GetParkMove();
    // One call adds at most 100: a num of 250 on a stored 30 gives 130.
    AddSaturating(work, std::min(num, kMostWorkPerSave));
    Vorlix::WriteEnc("PARK_MOVE", work);
}

int DB::GetParkMove() const {
    const auto work = saved::Int("PARK_MOVE");
    // A missing value counts as 0 and a damaged one as 100, so the next SetParkMove writes 100
    // plus the new work over the damage.
    return work ? *work : saved::IsDamaged("PARK_MOVE") ? kWorkWhenUnknown : 0;
}

bool DB::IsIgnorePark() const {
    return text::Contains(StrIgnoreVisit, CurrentParkOwnerName);
}

void DB::GetVisitor(int ex, int visitors) {
    AddSaturating(VisitAddEx, ex);
    AddSaturating(VisitAddVisitor, visitors);
    if (ex > 0) AddSaturating(CurrentEx, ex);
    if (visitors > 0) {
        // The sum starts from the stored count, not from the member, which is replaced here; a
        // missing or unreadable count starts at 0.
        CurrentVisitor = saved::Int("NUM_VISITOR", saved::Form::Plain).value_or(0);
        AddSaturating(CurrentVisitor, visitors);
        Vorlix::Write("NUM_VISITOR", CurrentVisitor);
    }
}

}  // namespace tw
