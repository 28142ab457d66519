/*
 * Draws tricks at random, adds them to the player's copies, and pays for them. The draw, the save
 * and the payment sit in one action handed to DB::Purchase together with both callbacks.
 */
#include "engine/platform/random.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"

namespace tw {
namespace {

// The catalogue begins with the tricks that can be drawn, the rarest first.
constexpr int kFirstFourStar = 3;
constexpr int kFirstCommon = 14;
constexpr int kFreeDraw = 75;

constexpr int kTickets = 99;
constexpr int kFiveStarTickets = 1;
constexpr int kFourStarTickets = 6;
constexpr int kBeginnerTricks = 10;

int DrawPaidTrick() {
    const int ticket = Rng().Range(0, kTickets);
    if (ticket < kFiveStarTickets) return Rng().Range(0, kFirstFourStar);
    // Ticket 0 gives one of the IDs 0 to 2, tickets 1 to 6 one of 3 to 13, and the rest a common
    // trick.
    if (ticket < kFiveStarTickets + kFourStarTickets) return Rng().Range(kFirstFourStar, kFirstCommon);
    return Rng().Range(kFirstCommon, TrickInfo::kOllie);
}

}  // namespace

void DBTrick::GetGachaResult(int num, int cost, int numHaveTricks, const Callback& actSuccess,
                             const Callback& actFailed) {
    DB& db = DB::instance();
    // Captures by reference, so it must not be run after this call has returned.
    const auto drawAndPay = [&] {
        GachaResults.assign(num, 0);
        for (int& id : GachaResults) {
            id = cost == 0 ? kFreeDraw : DrawPaidTrick();
            // A beginner's duplicate moves one place: 5 becomes 6, and 40 becomes 39. The
            // neighbour may be owned too. Copies added earlier in this draw already count.
            if (numHaveTricks < kBeginnerTricks && Owns(id)) id += id < kFirstCommon ? 1 : -1;
            AddSaturating(Tricks[id], 1);
        }
        setStrTrick();
        db.connect->SaveTrick();
        if (cost > 0) db.PayX(cost, true);
    };
    db.Purchase(drawAndPay, actSuccess, actFailed);
}

}  // namespace tw
