#include "online/visits_paid.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.hpp"
#include "engine/platform/text.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

/// The time stamp of the last row paid: each row is paid once, and a row of the same second that comes
/// later is paid too.
constexpr std::string_view kPaidToKey = "VISITS_PAID_TO";
/// The stamps of rows after it that were paid before they had settled, joined by commas.
constexpr std::string_view kPaidPastKey = "VISITS_PAID_PAST";

}  // namespace

void VisitsPaid::PaidThrough(std::int64_t stamp) {
    paidTo = std::max(paidTo, stamp);
    paidPast.erase(paidPast.begin(), paidPast.upper_bound(paidTo));
}

VisitsPaid StoredVisitsPaid() {
    VisitsPaid paid;
    paid.paidTo = DB::instance().DateLastLogin.ToNumber() - 1;
    saved::Load(kPaidToKey, [&](const std::string& text) {
        const std::optional<std::int64_t> stamp = text::ParseInt64(text);
        if (!stamp || *stamp <= 0) return false;
        // A later login, while the park was not published, credited nothing and moved the mark on.
        paid.paidTo = std::max(*stamp, paid.paidTo);
        return true;
    });
    saved::Load(kPaidPastKey, [&](const std::string& text) {
        std::set<std::int64_t> stamps;
        for (const std::string& field : text::Split(text, ',')) {
            const std::optional<std::int64_t> stamp = text::ParseInt64(field);
            if (!stamp) return false;
            stamps.insert(*stamp);
        }
        paid.paidPast = std::move(stamps);
        return true;
    });
    paid.PaidThrough(paid.paidTo);
    return paid;
}

void StoreVisitsPaid(const VisitsPaid& paid) {
    DB& db = DB::instance();
    Vorlix::WriteEnc(kPaidToKey, std::to_string(paid.paidTo));
    std::vector<std::string> past;
    for (const std::int64_t stamp : paid.paidPast) past.push_back(std::to_string(stamp));
    Vorlix::WriteEnc(kPaidPastKey, text::Join(past, ","));
    // Down to the second, which lies before the mark: the date is read by itself when the mark is not.
    if (const auto moment = DateTime::FromNumber(paid.paidTo); moment && db.DateLastLogin < *moment) {
        db.DateLastLogin = *moment;
    }
    Vorlix::WriteEnc("LAST_LOGIN_DATE", db.DateLastLogin.ToText());
    Vorlix::WriteEnc("EX", db.CurrentEx);
}

}  // namespace tw
