#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "engine/physics/space.hpp"

namespace tw::physics {

/// Bullet's solver, for the bodies that tumble: balls and ragdolls. It holds only those and the
/// obstacles that they have come near, and is empty and idle when nothing tumbles.
class Solver {
public:
    Solver();
    ~Solver();

    void Enlist(RigidBody& body);

    /// Takes over what the game has done to the bodies. Before anything else moves in the step.
    void BeginStep();
    /// Moves the bodies and their objects.
    void Step(Space& space);

private:
    struct World;
    struct Tumbler;
    struct Obstacle;
    struct Joint;

    void DropRetired();
    void AdmitEnlisted();
    void Join(Tumbler& bone);
    void UpdateObstacles();
    void GatherObstacles(Space& space);
    int SubSteps() const;
    void Clear();

    std::unique_ptr<World> world_;
    std::vector<Handle<RigidBody>> enlisted_;
    std::vector<std::unique_ptr<Tumbler>> tumblers_;  ///< Parents before their children.
    std::vector<std::unique_ptr<Joint>> joints_;
    std::map<std::uint32_t, std::unique_ptr<Obstacle>> obstacles_;  ///< By their proxies' serials.
    std::vector<Proxy*> near_;
};

}  // namespace tw::physics
