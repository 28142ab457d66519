/*
 * Puts models on scene objects and supplies the materials, motion and measures that the pieces
 * share. AddModel stores the modeller in a LazyModel, whose first Collect runs it and shares the
 * mesh under its key; after that the mesh is simply drawn.
 */
#include "content/surroundings/scenery.hpp"

#include "engine/image/painter.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw::scenery {
namespace {

constexpr float kStorey = 4;

class LazyModel final : public MeshRenderer {
public:
    LazyModel(std::string key, Modeller model) : key_(std::move(key)), model_(std::move(model)) {}

    void Collect(DrawList& list) override {
        if (!mesh) {
            // Two models under one key would share whichever mesh was made first, so a key must
            // stand for one shape. The modeller runs only here, so what it captures must live
            // until then.
            mesh = Resources::Shared<Mesh>("scenery/" + key_, [this] {
                MeshBuilder builder;
                model_(builder);
                return builder.Build();
            });
        }
        MeshRenderer::Collect(list);
    }

private:
    std::string key_;
    Modeller model_;
};

Paint Glass() {
    return Paint::Linear({0, 20}, {0, 100}, Rgb(0x4f86c4), Rgb(0x9fd6f7));
}

Image PaintWindow() {
    Painter painter(128, 128, kWhite);
    painter.Rect({28, 26}, {72, 72}, 5).Fill(Glass(), Rgb(0xdcdcdc), 5);
    painter.Rect({62, 26}, {4, 72}).Fill(kWhite).Rect({20, 100}, {88, 7}).Fill(Rgb(0xc4c4cc));
    return painter.ToImage();
}

Image PaintGlassBand() {
    Painter painter(128, 128, kWhite);
    painter.Rect({0, 20}, {128, 78}).Fill(Glass()).Rect({0, 20}, {5, 78}).Fill(Rgb(0xdfe8f2));
    return painter.ToImage();
}

MaterialPtr Facade(const std::string& name, Image (*paint)()) {
    return Resources::Shared<Material>("scenery/" + name, [paint] {
        // One picture covers 4 by 4 metres, a single storey.
        return MakeMaterial({.texture = Texture::Painted(paint), .tiling = Vec2(1 / kStorey)});
    });
}

}  // namespace

MeshRenderer& AddModel(SceneObject& object, std::string key, Modeller model, MaterialPtr material) {
    auto& renderer = object.Add<LazyModel>(std::move(key), std::move(model));
    if (material) {
        renderer.materials = {std::move(material)};
    } else {
        // The order must be that of Finish, whose values number the sub-meshes.
        renderer.materials = {Resources::Shared<Material>("scenery/plain", [] { return MakeMaterial(); }),
                              Facade("windows", PaintWindow), Facade("glass", PaintGlassBand)};
    }
    renderer.castsShadow = false;
    renderer.receivesShadow = false;
    return renderer;
}

void Spinner::OnCreate() {
    Object().SetSmoothed(true);
}

void Spinner::OnStep() {
    Object().Turn(rate_ * Time::Delta());
}

Vec3 Bearing(float heading, float distance) {
    // Heading 0 is +z and 90 is +x.
    return Vec3(std::sin(Radians(heading)), 0, std::cos(Radians(heading))) * distance;
}

void Frame(MeshBuilder& mesh, float innerHalf, float outerHalf, float height) {
    const float width = outerHalf - innerHalf, middle = innerHalf + width / 2;
    for (const float side : {-middle, middle}) {
        // The first strip runs the full length and the second only between, so the corners are not
        // covered twice. Halves of 10 and 14 give strips of 28 by 4 and 4 by 20.
        mesh.Plane({0, height, side}, {2 * outerHalf, width})
            .Plane({side, height, 0}, {width, 2 * innerHalf});
    }
}

}  // namespace tw::scenery
