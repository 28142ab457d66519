#include "skater/grind_trick.hpp"

#include "skater/skater.hpp"
#include "state/trick_info.hpp"

namespace tw {
namespace {

constexpr int kBoardSlide = 128;

constexpr float kAlongRail = 0.25f;
constexpr float kBluntAcross = 0.9f;
constexpr float kSlideAcross = 0.95f;

/// The tricks that are done on one end of the board.
struct BoardEnd {
    int manual;  ///< The manual that weights this end.
    int along;   ///< Weighted, along the rail.
    int angled;  ///< Weighted, at an angle.
    int blunt;   ///< Weighted, square to the rail.
    int slide;   ///< This end on the rail, the board level.
    int dipped;  ///< This end on the rail at an angle, the other end weighted.
};
constexpr BoardEnd kTail{Skater::kTailManual, 137, 132, 130, 127, 133};
constexpr BoardEnd kNose{Skater::kNoseManual, 136, 134, 131, 126, 135};

int WeightedAcross(const BoardEnd& end, float across) {
    return across > kBluntAcross ? end.blunt : end.angled;
}

int OnOneEnd(const BoardEnd& end, bool isOtherEndOnObject, const GrindContact& contact) {
    if (contact.manual == end.manual) return WeightedAcross(end, contact.across);
    if (isOtherEndOnObject) return kBoardSlide;
    return contact.manual == Skater::kNoManual || contact.across > kSlideAcross ? end.slide : end.dipped;
}

}  // namespace

int GrindTrickId(const GrindContact& contact) {
    const bool isLevel = contact.manual == Skater::kNoManual;
    const BoardEnd& weighted = contact.manual == Skater::kTailManual ? kTail : kNose;

    if (contact.across <= kAlongRail) return isLevel ? TrickInfo::kFiftyFifty : weighted.along;
    if (!contact.isOffCenter) return isLevel ? kBoardSlide : WeightedAcross(weighted, contact.across);
    if (contact.tailOnRail == contact.noseOnRail) return kBoardSlide;
    return contact.tailOnRail ? OnOneEnd(kTail, contact.noseOnObject, contact)
                              : OnOneEnd(kNose, contact.tailOnObject, contact);
}

}  // namespace tw
