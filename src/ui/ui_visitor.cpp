/*
 * Lists the visits of the last month, or a note on publishing when the park is closed. SetInfo
 * chooses between the two; MakeList then builds a row for each recent visit, and tapping a row
 * opens a card from which the visitor's park can be entered. Visit times are moved from UTC to the
 * device's clock for display.
 */
#include "ui/ui_visitor.hpp"

#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_pop_go_park.hpp"

namespace tw {
namespace {

/// The same day of the month before, or that month's last if it is shorter.
DateTime MonthBefore(DateTime moment) {
    DateTime::Fields fields = moment.ToFields();
    // January steps back to December of the year before.
    if (--fields.month == 0) {
        fields.month = 12;
        --fields.year;
    }
    // Impossible dates yield nothing, so 31 March tries February 31, 30 and 29 before settling on
    // 28, or on 29 in a leap year.
    for (; fields.day > 0; --fields.day) {
        if (const auto earlier = DateTime::FromFields(fields)) return *earlier;
    }
    return {};
}

std::string OnDeviceClock(const std::string& utc) {
    const auto moment = DateTime::Parse(utc);
    if (!moment) return "";
    // The gap was measured over the network, and a visit's text has no milliseconds to absorb its error.
    const double gapSeconds = std::round(DB::instance().GapDeviceTime / 1000);
    // The gap is subtracted: one of -32400000 milliseconds turns 00:00:00 into 09:00:00.
    return moment->AddSeconds(-gapSeconds).Format(Tr("yyyy/MM/dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss"));
}

}  // namespace

void UIVisitorBar::SetInfo(const VisitorInfo& vi) {
    DB& db = DB::instance();
    txName->SetText(vi.VisitorDisplayName);
    txTime->SetText(OnDeviceClock(vi.VisitTime));
    txEx->SetNumber(vi.Ex);
    // TapAction is looked up at the tap, so MakeList may assign it after this call.
    btnThis->onTap.Set(*this, [this] { RunAction(TapAction); });
    if (db.IsWearDefault(vi.VisitorWear)) {
        imgFace->texture = db.GetDefaultFace();
    } else {
        db.connect->GetFaceImage(imgFace, vi.VisitorName, false);
    }
}

void UIVisitor::SetInfo() {
    // Existing rows stop the whole refresh, the visitor number included. The closed note makes no
    // rows, so it is written anew each time.
    if (!goListContent->Get<Widget>().ActiveChildren().empty()) return;
    const DB& db = DB::instance();
    txVisitorNum->SetNumber(db.CurrentVisitor);
    goClose->SetActive(db.IsParkClose());
    db.IsParkClose() ? ResetTextOnClose() : MakeList();
}

void UIVisitor::ResetTextOnClose() {
    txCloseA->SetText(Tr("パークを作って公開しよう", "Let's make & release the park"));
    txCloseB->SetText(
        Tr("他の人が遊びに来ます\n獲得したEXは共有されます\n公開は[EDIT PARK]へ",
           "Other skaters comes to play.\nThe acquired EX is shared.\nRelease from [EDIT PARK]"));
}

void UIVisitor::MakeList() {
    const DB& db = DB::instance();
    const std::int64_t cutOff = MonthBefore(db.GetUtcTime(false)).ToNumber();
    for (int row = 0; const VisitorInfo& visit : db.Visitors) {
        // A visit exactly at the cut-off is kept. Skipped ones do not advance `row`, so the names
        // stay consecutive.
        if (visit.VisitTimeLong < cutOff) continue;
        SceneObject& made = GetScene().Instantiate(UIVisitorBar::kTemplate, &*goListContent);
        made.name = fmt::format("VisitorBar[{}]", row++);
        UIVisitorBar& bar = made.Get<UIVisitorBar>();
        bar.SetInfo(visit);
        // The visit is captured by value, so the row does not depend on the list once it is built.
        bar.TapAction = [this, visit] { OpenCard(visit); };
    }
    goTxLists->SetActive(true);
}

void UIVisitor::OpenCard(const VisitorInfo& visit) {
    UIPopGoPark& card = *uiController->uiPopGoPark;
    card.ActChangePark = [this] { Object().SetActive(false); };
    card.ShowPopup(visit.IsOpen, visit.VisitorName, visit.VisitorDisplayName, visit.VisitorWear,
                   visit.VisitorTrick, nullptr);
}

}  // namespace tw
