/*
 * Adds the surroundings to a running scene and probes them with rays, then loads the registered
 * ground textures by name. Both tests need a Runtime first, and the textures must be registered
 * before they are loaded.
 */
#include "content/surroundings/surroundings.hpp"

#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/physics.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

TEST(Surroundings, TheGroundAndItsWallsAreSolidAndTheSeaIsNot) {
    Runtime runtime;
    Scene& scene = runtime.CurrentScene();
    const Surroundings pieces = AddSurroundings(scene.Create("surroundings"));
    const auto cast = [&](Vec3 direction) {
        return scene.Get<Physics>().Raycast({30, 5, 0}, direction, 1000);
    };
    // The rays start 5 above the ground and 30 right of the middle, so the left wall is 30 plus
    // half the ground's size away.
    EXPECT_NEAR(cast(-kUp).distance, 5, 0.01f);
    EXPECT_NEAR(cast(-kRight).distance, 30 + kGroundHalfSize, 0.1f);

    pieces.goFloor.SetActive(false);
    pieces.goSea.SetActive(true);
    // With the floor gone, a ray of 1000 units finds nothing, although the sea is active.
    EXPECT_FALSE(cast(-kUp));
    auto& splash = scene.Find("splash")->Get<ParticleEffect>();
    EXPECT_FALSE(splash.IsPlaying());
    splash.Play();
    EXPECT_TRUE(splash.IsPlaying());
    // Two seconds of frames are enough for the splash to end by itself.
    for (int frame = 0; frame < 120; ++frame) runtime.Frame(1.0 / 60);
    EXPECT_FALSE(splash.IsPlaying());
}

TEST(Surroundings, EveryGroundTextureIsFoundByItsNameAndIsAPictureOfItsOwn) {
    Runtime runtime;
    RegisterGroundTextures();
    std::set<Bytes> pictures;
    for (int number = 0; number < kGroundTextureCount; ++number) {
        const std::string name = fmt::format("floor_{:02}", number);
        const TexturePtr texture = Resources::Load<Texture>("Texture/jib/" + name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->name, name);
        // Equal crops encode to equal bytes and collapse into one entry, so a repeated picture
        // leaves the set too small.
        pictures.insert(EncodePng(texture->Pixels().Cropped(0, 0, 32, 32)));
    }
    EXPECT_EQ(pictures.size(), kGroundTextureCount);
    EXPECT_FALSE(Resources::Load<Texture>("Texture/jib/floor_99"));
}

}  // namespace
}  // namespace tw
