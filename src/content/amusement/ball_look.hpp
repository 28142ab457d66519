#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace tw::amusement {

/// One of very many balls: only the side that faces the camera, and the coarser the farther away.
class BallLook final : public MeshRenderer {
public:
    BallLook(float radius, Color color);

    void Collect(DrawList& list) override;

private:
    struct Shapes;

    std::shared_ptr<const Shapes> shapes_;
    float radius_;
};

}  // namespace tw::amusement
