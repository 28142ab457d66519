/*
 * Opens the trick editor at several screen widths and checks that neither its list nor its set of
 * tricks covers the skater. SkaterOnScreen turns the drawn body into a box in canvas units, the
 * same units as the widgets' bounds, so the two can be compared directly.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_edit_trick.hpp"

namespace tw {
namespace {

/// The own skater and board as drawn this frame, in canvas units: a body by its joints and the flesh
/// around them, a rigid part by its mesh's box.
Box SkaterOnScreen(Driver& game) {
    constexpr float kFlesh = 0.1f;  // Metres beyond a joint.
    Camera& camera = *Camera::Main(game.CurrentScene());
    // The camera projects to pixels while widgets are laid out in canvas units, so this ratio
    // brings the points into the latter.
    const float toCanvas = game.CurrentScene().Get<Canvas>().Size().x / camera.PixelSize().x;
    Bounds body;
    DrawList rigid;
    for (MeshRenderer* part : game.OwnSkater().Object().FindAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->Object().IsActiveInScene()) continue;
        auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(part);
        // A skinned part without bones has no joints to measure and is treated as rigid.
        if (!skinned || skinned->bones.empty()) {
            part->Collect(rigid);
            continue;
        }
        for (const auto& bone : skinned->bones) {
            if (bone) body.Include({bone->Position() - kFlesh, bone->Position() + kFlesh});
        }
    }
    for (const Piece& piece : rigid.pieces) body.Include(piece.bounds);
    // The box starts inside out, so the first point sets both ends. It needs lowest(), because
    // min() of a float is a small positive number.
    Box seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks low or high on one axis: 5, binary 101, is high x, low y and
        // high z.
        const Vec3 point{corner & 1 ? body.high.x : body.low.x, corner & 2 ? body.high.y : body.low.y,
                         corner & 4 ? body.high.z : body.low.z};
        const Vec2 at = Vec2(camera.WorldToScreenPoint(point)) * toCanvas;
        seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
    }
    return seen;
}

class TrickListBesideSkater : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    // The height stays fixed, so the parameter varies the shape of the screen from 4:3 at 1440 to
    // 20:9 at 2400.
    TrickListBesideSkater() : ScreensTest({.width = GetParam(), .height = 1080}) {}
};

// The skater shows each trick that the player picks, so the open list and the set must leave it in sight.
TEST_P(TrickListBesideSkater, TheOpenListLeavesTheSkaterInSight) {
    // Read before the menu opens, to be compared once the editor has been left.
    const float fieldOfView = Camera::Main(game.CurrentScene())->fieldOfView;
    game.Run("tap BtnMenu\n tap btnEditTrick\n tap tableTricks[2]\n wait 1");
    const UIEditTrick& ui = *Hub().uiEditTrick;
    ASSERT_TRUE(ui.goInventory->IsActive());
    // Brings the widgets' bounds up to date before they are read below.
    game.CurrentScene().Get<Canvas>().LayOut();

    const Box skater = SkaterOnScreen(game);
    // An empty box would overlap nothing and let the checks below pass without a skater.
    ASSERT_FALSE(skater.IsEmpty());
    const Box canvas{{}, game.CurrentScene().Get<Canvas>().Size()};
    EXPECT_EQ(skater.Within(canvas), skater) << "the skater leaves the screen";
    const Widget* list = &ui.goInventory->Get<Widget>();
    // The set's sheet is reached as the grandparent of its total, so this depends on how the
    // widgets are nested.
    const Widget* set = ui.txTotal->Parent()->Parent();
    for (const Widget* sheet : {list, set}) {
        const Box overlap = skater.Within(sheet->Bounds());
        EXPECT_TRUE(overlap.IsEmpty()) << "skater x " << skater.min.x << "-" << skater.max.x << ", sheet x "
                                       << sheet->Bounds().min.x << "-" << sheet->Bounds().max.x;
    }

    game.Run("tap btnCloseList\n key escape\n expect camera TABTOP");
    EXPECT_EQ(Camera::Main(game.CurrentScene())->fieldOfView, fieldOfView)
        << "the main menu keeps the wide view";
}

INSTANTIATE_TEST_SUITE_P(Screens, TrickListBesideSkater, testing::Values(1440, 1920, 2400));

}  // namespace
}  // namespace tw
