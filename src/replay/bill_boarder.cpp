/*
 * Turns a label to the main camera each frame and, if it is scaled, sizes it by its owner's
 * distance and eases it to a height over the owner's head. That height depends on the size, so the
 * size is worked out first.
 */
#include "replay/bill_boarder.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene_object.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kEase = 0.05f;

/// With ten skaters about, a battle's labels are smaller and the distant ones hidden.
float SizeAt(float distance) {
    // At 30 metres the size is 1.2 in a battle and 2.16 outside. In a battle it passes 2.2 beyond
    // 60 metres, and the label vanishes.
    constexpr float kLargestInBattle = 2.2f, kLargerOutside = 1.8f;
    const float size = distance / 30 + 0.2f;
    if (!DB::instance().IsBattle()) return size * kLargerOutside;
    return size > kLargestInBattle ? 0 : size;
}

}  // namespace

void BillBoarder::OnCreate() {
    skater = Object().Parent()->Find<Skater>();
    txm = Object().Get<WorldText>();
}

void BillBoarder::OnFrame() {
    if (!camera_) camera_ = Camera::Main(GetScene());
    if (!camera_) return;

    SceneObject& label = Object();
    const Vec3 eye = camera_->Object().Position();
    label.LookAt(eye);
    if (!IsScale) return;
    if (txm->text == "0" || txm->text == "-") return label.SetLocalScale(kZero);

    const SceneObject& owner = *label.Parent();
    const float size = SizeAt(glm::distance(owner.Position(), eye));
    // The owner's x scale multiplies the label's, so the sign is chosen to keep the product
    // negative for a mirrored owner too.
    label.SetLocalScale({owner.LocalScale().x == -1 ? size : -size, size, size});
    label.SetPosition(Lerp(label.Position(), owner.Position() + kUp * HeightAboveSkater(size), kEase));
}

float BillBoarder::HeightAboveSkater(float size) const {
    using enum SkaterState::State;
    const bool isLow = skater && skater->skst && skater->skst->IsIn(CROUCH, OLLIE);
    const float head = isLow ? 1.4f : 1.7f;
    const float clearance = DB::instance().IsBattle() ? 0.1f : 0.2f;
    return head + clearance + (IsRankNumber ? size / 1.5f + 0.05f : size / 5);
}

}  // namespace tw
