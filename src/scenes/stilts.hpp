#pragma once

#include "content/jibs/jib_design.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

/// Legs under a low object that is often raised or tilted. They show only where they are needed and
/// reach the ground, so not in its thumbnail.
class Stilts final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void Collect(DrawList& list) override {
        const SceneObject& object = Object();
        const bool isOffGround = object.Position().y > 0 || object.Up().y < 1 - 1e-4f;
        if (isOffGround && object.ToWorld(-kUp * kStiltLength).y < 0) MeshRenderer::Collect(list);
    }
};

}  // namespace tw
