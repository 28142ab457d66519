/*
 * Measures, places and draws a tree of widgets. LayOut goes down from parent to child, stores the
 * bounds and the clip, and lists what is shown; DrawAll later goes down the same way and relies on
 * those stored bounds. Both take their order from ActiveChildren, so the list and the drawing
 * agree on what lies on top. Scale, rotation and entrance change only the brush, never the bounds.
 */
#include "engine/widgets/widget.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/brush.hpp"
#include "engine/widgets/canvas.hpp"

namespace tw {
namespace {

/// From 0 to 1, fast at first; with an overshoot it swings past 1 and back.
float EaseOut(float t, float overshoot) {
    const float left = t - 1;
    // Gives 0 at t 0 and 1 at t 1 for any overshoot. Halfway, it is 0.875 without an overshoot and
    // 1.0625 with one of 1.5.
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

void ApplyEntrance(const Entrance& entrance, float age, Vec2 centre, Brush& brush) {
    // With the default of no duration and no delay this returns at once, before the division by
    // the duration.
    if (age >= entrance.seconds + entrance.delay) return;
    const float t = Clamp01((age - entrance.delay) / entrance.seconds);
    // The share of the way still to go: 1 at the start, 0 at the end, and below 0 while it
    // overshoots, which carries the widget past its place. Opacity eases without the overshoot, so
    // it does not pass 1.
    const float left = 1 - EaseOut(t, entrance.overshoot);
    brush.Move(entrance.fromOffset * left);
    brush.Transform(centre, 1 + (entrance.fromScale - 1) * left);
    brush.Tint(kWhite.WithAlpha(Lerp(entrance.fromOpacity, 1.f, EaseOut(t, 0))));
}

}  // namespace

Widget* Widget::Parent() const {
    return Object().Parent() ? Object().Parent()->Find<Widget>() : nullptr;
}

std::vector<Widget*> Widget::ActiveChildren() const {
    std::vector<Widget*> children;
    for (const SceneObject* child : Object().Children()) {
        if (Widget* widget = child->IsActive() ? child->Find<Widget>() : nullptr) children.push_back(widget);
    }
    if (!std::ranges::is_sorted(children, {}, &Widget::layer)) {
        // Stable, so that siblings on the same layer keep their order of age.
        std::ranges::stable_sort(children, {}, &Widget::layer);
    }
    return children;
}

void Widget::DestroyChildren() {
    // Loops over a copy, because SetParent takes the child out of the list being read.
    for (SceneObject* child : std::vector(Object().Children())) {
        child->SetActive(false);
        child->SetParent(nullptr);  // So that new children count from 0.
        child->Destroy();
    }
}

Canvas& Widget::GetCanvas() const {
    return GetScene().Get<Canvas>();
}

void Widget::Enter() {
    enteredAt_ = Time::Real();
}

Vec2 Widget::ContentSize(Vec2 room) const {
    Flow packed = flow;
    // Packs the children towards the start, so that free room ahead of them does not count as
    // content.
    if (flow.kind != Flow::Kind::Grid) packed.align = 0;
    std::vector<Box> boxes = ChildBoxes(ActiveChildren(), {{}, room});
    packed.Arrange(flow.Inside({{}, room}), boxes);

    Vec2 reach = flow.padding, largest;
    for (const Box& box : boxes) {
        reach = glm::max(reach, box.max);
        largest = glm::max(largest, box.Size());
    }
    // Across the flow, the largest child counts and not how far it reaches, since it may be placed
    // anywhere in the room. In a row 200 high with padding 10, a centred child of 40 reaches to
    // 120, yet the row needs only 10 + 40 + 10 = 60.
    if (flow.kind == Flow::Kind::Row) reach.y = flow.padding.y + largest.y;
    if (flow.kind == Flow::Kind::Column) reach.x = flow.padding.x + largest.x;
    return reach + flow.padding;
}

Vec2 Widget::MeasureIn(Vec2 parentSize) const {
    const Vec2 room = SizeIn(parentSize);
    // Measuring recurses through ChildBoxes into the children, so it is skipped when neither side
    // depends on them.
    if (!fitsWidth && !fitsHeight) return room;
    const Vec2 content = ContentSize(room);
    return {fitsWidth ? content.x : room.x, fitsHeight ? content.y : room.y};
}

std::vector<Box> Widget::ChildBoxes(const std::vector<Widget*>& children, const Box& own) const {
    const Box inside = flow.Inside(own);
    std::vector<Box> boxes;
    boxes.reserve(children.size());
    for (const Widget* child : children)
        boxes.push_back(child->BoxIn(inside, child->MeasureIn(inside.Size())));
    return boxes;
}

void Widget::LayOut(const Box& bounds, const Box& clip, std::vector<Handle<Widget>>& shown) {
    bounds_ = bounds;
    clip_ = clip;
    // At scale 0 the widget and all within it stay out of the list, though its own bounds are
    // still updated.
    if (scale == 0) return;
    shown.emplace_back(this);

    const std::vector<Widget*> children = ActiveChildren();
    std::vector<Box> boxes = ChildBoxes(children, bounds);
    flow.Arrange(flow.Inside(bounds), boxes);
    // VisibleBounds is already cut by the clip stored above, so a list inside a list shows only
    // what both let through.
    const Box childClip = clipsChildren ? VisibleBounds() : clip;
    for (size_t i = 0; i < children.size(); ++i) children[i]->LayOut(boxes[i], childClip, shown);
}

void Widget::DrawAll(Brush& brush) const {
    if (scale == 0 || tint.a <= 0) return;
    const Brush::Saved saved(brush);
    brush.Transform(bounds_.Centre(), scale, rotation);
    brush.Tint(tint);
    ApplyEntrance(entrance, static_cast<float>(Time::Real() - enteredAt_), bounds_.Centre(), brush);
    Restyle(brush);

    // Only its own drawing is skipped when out of view; the children are still visited, as they
    // may lie outside these bounds.
    if (brush.CanShow(bounds_)) Draw(brush);
    // Set after Draw, so the clip spares the widget's own drawing but holds for the children and
    // for DrawOverChildren.
    if (clipsChildren) brush.Clip(bounds_);
    for (const Widget* child : ActiveChildren()) child->DrawAll(brush);
    DrawOverChildren(brush);
}

}  // namespace tw
