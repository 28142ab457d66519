#include <memory>
#include <optional>

#include "engine/render/camera.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/screens/battle_screen.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kGap = 12;  ///< Canvas units kept between a tag and what it must not touch.

Box Union(const std::optional<Box>& box, const Box& more) {
    return box ? Box{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

bool Meet(const Box& a, const Box& b) {
    return !a.Within(b).IsEmpty();
}

/// Which way, and how far, `box` must move up or down to clear `tags` while staying on the canvas:
/// the shorter way that keeps it on.
float ShiftClear(const Box& box, const Box& tags, float canvasHeight) {
    if (!Meet(box.Grown(kGap), tags)) return 0;
    const float down = tags.max.y + kGap - box.min.y, up = tags.min.y - kGap - box.max.y;
    const bool fitsBelow = box.max.y + down <= canvasHeight, fitsAbove = box.min.y + up >= 0;
    if (fitsBelow && (!fitsAbove || down < -up)) return down;
    return fitsAbove ? up : 0;
}

const Skater* OwnSkater() {
    for (const Handle<Skater>& skater : DB::instance().Skaters) {
        if (skater && !skater->IsAi && !skater->IsOtherPeer) return skater.Get();
    }
    return nullptr;
}

}  // namespace

std::optional<Box> OwnTagsOnCanvas(Scene& scene, const Skater& own, Vec2 canvasSize) {
    Camera* camera = Camera::Main(scene);
    if (!camera) return std::nullopt;
    const float toCanvas = canvasSize.x / camera->PixelSize().x;
    const SceneObject& eye = camera->Object();
    std::optional<Box> tags;
    for (WorldText* tag : {own.txmName.Get(), own.txmRank.Get()}) {
        if (!tag || !tag->Object().IsActiveInScene()) continue;
        const auto corners = tag->Corners(eye.Position(), eye.Rotation());
        if (!corners) continue;
        std::optional<Box> seen;
        for (const Vec3& corner : *corners) {
            const Vec3 point = camera->WorldToScreenPoint(corner);
            if (point.z <= 0) break;  // Behind the camera, so nowhere on the screen.
            seen = Union(seen, {Vec2(point) * toCanvas, Vec2(point) * toCanvas});
        }
        if (seen && !seen->IsEmpty()) tags = Union(tags, *seen);
    }
    return tags;
}

void KeepClearOfOwnTags(Widget& screen, Label& countdown, Widget& combo) {
    const float countdownY = countdown.position.y;
    auto comboBase = std::make_shared<Vec2>(combo.position),
         comboSet = std::make_shared<Vec2>(combo.position);
    screen.Object().Add<kit::Follow>([&screen, &countdown, &combo, countdownY, comboBase, comboSet] {
        // Something else may have moved the combo since: that is where it belongs.
        if (combo.position != *comboSet) *comboBase = combo.position;
        countdown.position.y = countdownY;
        combo.position = *comboSet = *comboBase;
        const Skater* own = OwnSkater();
        if (!own) return;

        const Vec2 canvas = screen.GetCanvas().Size();
        const std::optional<Box> tags = OwnTagsOnCanvas(screen.GetScene(), *own, canvas);
        if (!tags) return;

        if (countdown.IsActive()) {
            const Vec2 glyphs(countdown.PreferredWidth(), countdown.style.size);
            const Box drawn = Box::Around(canvas / 2.0f + countdown.position, glyphs);
            countdown.position.y += ShiftClear(drawn, *tags, canvas.y);
        }
        // The combo is a point at the top left of the canvas, which its popups hang from.
        const Box base{*comboBase, *comboBase};
        std::optional<Box> popups;
        for (const Widget* popup : combo.ActiveChildren())
            popups = Union(popups, popup->BoxIn(base, popup->SizeIn(Vec2(0))));
        if (popups && !popups->IsEmpty()) {
            combo.position.y += ShiftClear(*popups, *tags, canvas.y);
            *comboSet = combo.position;
        }
    });
}

}  // namespace tw
