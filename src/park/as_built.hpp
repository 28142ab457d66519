#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class GrindCol;
class MeshRenderer;
struct Material;

/// Remembers a placed object as its template made it, so that it brings nothing along from one park
/// to the next when it is used again.
class AsBuilt final : public Component {
public:
    explicit AsBuilt(SceneObject& fresh);

    void RestoreMaterials() const;
    void RestoreGrindLines() const;

private:
    struct Surface {
        Handle<MeshRenderer> renderer;
        std::vector<std::shared_ptr<Material>> materials;
    };
    struct GrindLine {
        Handle<GrindCol> trigger;
        Vec3 scale;
        bool isSlope;
    };

    std::vector<Surface> surfaces_;
    std::vector<GrindLine> grindLines_;
};

}  // namespace tw
