#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/shapes/mesh_builder.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/mesh_renderer.hpp"

/// What the pieces of the surroundings are made with.
namespace tw::scenery {

/// The sub-meshes of a model, for the materials that AddModel gives it by default.
enum Finish { kPlain, kWindows, kGlassBands };

using Modeller = std::function<void(MeshBuilder&)>;

/// Shows a model that is made when it is first drawn, once for each key. It has nothing to do with
/// shadows unless it is told to.
MeshRenderer& AddModel(SceneObject& object, std::string key, Modeller model, MaterialPtr material = nullptr);

/// Turns its object steadily, by Euler angles a second.
class Spinner final : public Component {
public:
    explicit Spinner(Vec3 rate) : rate_(rate) {}

    void OnCreate() override;
    void OnStep() override;

private:
    Vec3 rate_;
};

template <class Items>
const auto& Pick(Random& random, const Items& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

/// On the ground, at a compass heading and a distance from the origin.
Vec3 Bearing(float heading, float distance);

/// A level square frame round the origin.
void Frame(MeshBuilder& mesh, float innerHalf, float outerHalf, float height);

// Props, which stand on the origin and face -z.

/// Windows repeat every four metres, so sizes had best be multiples of that.
void Tower(MeshBuilder& mesh, Random& random, Vec3 size);
void House(MeshBuilder& mesh, Random& random, float width);
void Tree(MeshBuilder& mesh, Random& random, Vec3 at, float height);
void Hill(MeshBuilder& mesh, Vec3 at, float radius, float height, Color color);
void Mountain(MeshBuilder& mesh, Random& random, Vec3 at, float radius, float height);
void Lighthouse(MeshBuilder& mesh, Vec3 at, float height);
void Balloon(MeshBuilder& mesh, Vec3 at, float radius, Color first, Color second);

/// Balloons that circle high over the parent.
void AddBalloons(SceneObject& parent);

// The pieces.

void BuildCity(SceneObject& city, const MaterialPtr& paving);
void BuildSea(SceneObject& sea);
void BuildWhiteWorld(SceneObject& white);
void BuildSweeper(SceneObject& gimmick);
void BuildWindmill(SceneObject& gimmick);

}  // namespace tw::scenery
