/*
 * Runs tumbling bodies through a Bullet world, one step at a time. BeginStep removes stale bodies,
 * reads poses the game has changed, admits new bodies and hands over velocities; Step then brings
 * in nearby obstacles, simulates and writes the results back. The world is made when the first
 * body is admitted and is kept when everything in it is cleared.
 */
#include "engine/physics/solver.hpp"

#include "engine/physics/bullet.hpp"
#include "engine/physics/solver_parts.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw::physics {
namespace {

/// Joints need the iterations; a heap of balls only has to look like one.
constexpr int kJointedIterations = 6;
constexpr int kLooseIterations = 4;
/// Metres that a bone may go in a sub-step without passing through a surface.
constexpr float kBoneStride = 0.15f;
constexpr int kMostSubSteps = 4;
/// Metres about a body within which obstacles are brought in, beyond its own way.
constexpr float kLookAhead = 0.3f;

}  // namespace

Solver::Solver() = default;

Solver::~Solver() {
    Clear();
}

void Solver::Enlist(RigidBody& body) {
    enlisted_.emplace_back(body);
}

void Solver::BeginStep() {
    // Comes first because the loop below dereferences bodies, and a retired tumbler's may be gone.
    DropRetired();
    for (const auto& tumbler : tumblers_) {
        if (tumbler->body->isDisturbed_) tumbler->TakePose();
    }
    AdmitEnlisted();
    for (const auto& tumbler : tumblers_) tumbler->TakeMotion();
}

void Solver::Step(Space& space) {
    if (tumblers_.empty()) return;
    UpdateObstacles();
    GatherObstacles(space);

    world_->dynamics.getSolverInfo().m_numIterations =
        joints_.empty() ? kLooseIterations : kJointedIterations;
    const int subSteps = SubSteps();
    // With 0 as the most sub-steps, Bullet advances by exactly the time given instead of cutting
    // it into fixed ticks of its own.
    for (int i = 0; i < subSteps; ++i)
        world_->dynamics.stepSimulation(kStepSeconds / static_cast<float>(subSteps), 0);
    for (const auto& tumbler : tumblers_) tumbler->GiveBack();
}

void Solver::DropRetired() {
    const auto isRetired = [](const auto& tumbler) { return tumbler->IsRetired(); };
    size_t retired = 0;
    for (const auto& tumbler : tumblers_) {
        if (!tumbler->IsRetired()) continue;
        ++retired;
        // A body that is gone or no longer tumbles is queued as well, and AdmitEnlisted discards
        // it.
        enlisted_.push_back(tumbler->body);  // It may only have changed its shape.
    }
    if (retired == 0) return;
    if (retired == tumblers_.size()) return Clear();
    // Joints refer to their tumblers, so they have to go before them.
    std::erase_if(joints_,
                  [](const auto& joint) { return joint->bone.IsRetired() || joint->anchor.IsRetired(); });
    std::erase_if(tumblers_, isRetired);
}

void Solver::AdmitEnlisted() {
    const size_t before = tumblers_.size();
    for (const Handle<RigidBody>& body : std::exchange(enlisted_, {})) {
        // Making a Tumbler clears isReshaped_, so a body that was enlisted twice is admitted once.
        if (!body || !body->IsTumbling() || !body->isReshaped_) continue;
        if (!world_) world_ = std::make_unique<World>();
        tumblers_.push_back(std::make_unique<Tumbler>(*world_, *body));
    }
    if (tumblers_.size() == before) return;
    // GiveBack sets poses in this order. A parent moved after its child would carry the child away
    // from the pose it had just been given.
    std::ranges::stable_sort(tumblers_, {}, &Tumbler::depth);
    // Older tumblers are tried again too, since a new one may be the anchor that their joint was
    // waiting for.
    for (const auto& tumbler : tumblers_) Join(*tumbler);
}

void Solver::Join(Tumbler& bone) {
    const auto* settings = bone.body->Object().Find<RagdollJoint>();
    if (!settings || !settings->IsRunning()) return;
    if (std::ranges::any_of(joints_, [&bone](const auto& joint) { return &joint->bone == &bone; })) return;
    for (const auto& anchor : tumblers_) {
        if (anchor->body == settings->Anchor())
            joints_.push_back(std::make_unique<Joint>(bone, *anchor, *settings));
    }
}

void Solver::UpdateObstacles() {
    if (std::erase_if(obstacles_, [](const auto& entry) { return !entry.second->Follow(); }) == 0) return;
    // Whatever lay on it must not sleep on in the air.
    for (const auto& tumbler : tumblers_) tumbler->rigid.activate(true);
}

void Solver::GatherObstacles(Space& space) {
    for (const auto& tumbler : tumblers_) {
        const btBroadphaseProxy& bounds = *tumbler->rigid.getBroadphaseHandle();
        btVector3 low = bounds.m_aabbMin, high = bounds.m_aabbMax;
        // The broadphase still has the box from before the game moved the body, so the box is
        // worked out afresh from the new pose.
        if (tumbler->body->isDisturbed_) tumbler->rigid.getAabb(low, high);
        // At 10 metres a second this is 10 × 0.02 + 0.3, or 0.5 metres on each side.
        const float reach = tumbler->body->Speed() * kStepSeconds + kLookAhead;
        const Extent region = Extent{FromBullet(low), FromBullet(high)}.Grown(reach);
        space.Find(region, kObstacles, near_);
        for (const Proxy* proxy : near_) {
            if (!proxy->volume.extent.Meets(region)) continue;
            // An obstacle already known by its serial is kept; a new serial yields an empty entry,
            // filled on the next line.
            std::unique_ptr<Obstacle>& obstacle = obstacles_[proxy->serial];
            if (!obstacle) obstacle = std::make_unique<Obstacle>(*world_, *proxy);
        }
    }
}

int Solver::SubSteps() const {
    float fastest = 0;
    for (const auto& joint : joints_) fastest = std::max(fastest, joint->bone.body->Speed());
    // A bone at 20 metres a second goes 0.4 metres in a step, or 2.67 strides, which gives 3
    // sub-steps. From 30 upwards the result stays at 4, and without joints it is 1.
    return 1 + static_cast<int>(std::min<float>(fastest * kStepSeconds / kBoneStride, kMostSubSteps - 1));
}

void Solver::Clear() {
    if (world_) world_->ForgetPairs();
    joints_.clear();
    tumblers_.clear();
    obstacles_.clear();
}

}  // namespace tw::physics
