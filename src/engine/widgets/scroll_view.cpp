/*
 * Holds the offset as the negated position of the content along one axis. Drags, glides and Reveal
 * move it through Slide, which keeps it within the range of the last layout. A drag also builds up
 * speed, while the wheel adds nothing but speed; once no finger holds the view, OnInput turns that
 * speed into a glide that dies away.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/scene/time.hpp"
#include "engine/widgets/brush.hpp"
#include "engine/widgets/canvas.hpp"

namespace tw {
namespace {

constexpr float kDragUnits = 18;  // A finger that has moved less is still a tap.
constexpr float kFrictionPerSecond = 6;
constexpr float kRestSpeed = 12;
constexpr float kUnitsPerNotch = 150;
constexpr float kThumbWidth = 6, kThumbMargin = 3, kLeastThumbLength = 60;
constexpr Skin kThumb{.fill = kWhite.WithAlpha(0.4f), .radius = Skin::kRound};

}  // namespace

Widget& ScrollView::MakeContent(const Flow& contentFlow) {
    axis_ = contentFlow.kind == Flow::Kind::Row ? 0 : 1;
    content_ = Add("", axis_ == 0 ? at::LeftBand(0, 0) : at::TopBand(0, 0));
    content_->flow = contentFlow;
    (axis_ == 0 ? content_->fitsWidth : content_->fitsHeight) = true;
    return *content_;
}

float ScrollView::Range() const {
    return std::max(0.f, content_->Bounds().Size()[axis_] - Bounds().Size()[axis_]);
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    // The far end is not checked here, as new content may not be laid out yet. The next Slide,
    // which OnInput makes even at rest, pulls it back.
    content_->position[axis_] = -std::max(0.f, offset);
}

void ScrollView::Reveal(const Widget& item) {
    GetCanvas().LayOut();
    const float before = item.Bounds().min[axis_] - Bounds().min[axis_];
    const float beyond = item.Bounds().max[axis_] - Bounds().max[axis_];
    speed_ = 0;
    // An item longer than the window stops with its start at the edge: 50 before and 200 beyond
    // gives 50.
    Slide(before < 0 ? before : std::clamp(beyond, 0.f, before));
}

bool ScrollView::ClaimsDrag(const Pointer& pointer) const {
    const Vec2 moved = glm::abs(pointer.position - pointer.start);
    return !isHeld_ && Range() > 0 && moved[axis_] > std::max(kDragUnits, moved[1 - axis_]);
}

void ScrollView::OnPress(const Pointer&) {
    isHeld_ = true;
    speed_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    Slide(-pointer.delta[axis_]);
    if (Time::RealDelta() > 0) speed_ = Lerp(speed_, -pointer.delta[axis_] / Time::RealDelta(), 0.5f);
}

bool ScrollView::OnWheel(float notches) {
    speed_ -= notches * kUnitsPerNotch * kFrictionPerSecond;  // Glides just that far.
    return Range() > 0;
}

void ScrollView::OnInput() {
    if (isHeld_) return;
    const float kept = std::exp(-kFrictionPerSecond * Time::RealDelta());
    // This is the exact distance covered while the speed decays over the frame. One notch adds 150
    // x 6 = 900 units a second, which comes to 900 / 6 = 150 units in all.
    Slide(speed_ * (1 - kept) / kFrictionPerSecond);
    speed_ = std::abs(speed_) > kRestSpeed ? speed_ * kept : 0;
}

void ScrollView::Slide(float distance) {
    const float wanted = Offset() + distance;
    content_->position[axis_] = -std::clamp(wanted, 0.f, Range());
    if (Offset() != wanted) speed_ = 0;
}

void ScrollView::DrawOverChildren(Brush& brush) const {
    if (Range() <= 1) return;
    Box thumb = Bounds().Grown(-kThumbMargin);
    const float room = thumb.Size()[axis_];
    // With 600 of room and a range of 600 the thumb is 300 long, and an offset of 300 moves it by
    // 150.
    const float length = std::max(kLeastThumbLength, room * room / (room + Range()));
    thumb.min[1 - axis_] = thumb.max[1 - axis_] - kThumbWidth;
    thumb.min[axis_] += (room - length) * Clamp01(Offset() / Range());
    thumb.max[axis_] = thumb.min[axis_] + length;
    brush.DrawSkin(thumb, kThumb);
}

}  // namespace tw
