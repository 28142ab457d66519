/*
 * Builds particle effects from lists of emitter styles and hangs each one under a parent object.
 * The sprite helpers paint the textures, the style functions return the lists, and AddEffect turns
 * a list into a child with one emitter per style and a ParticleEffect, which goes back to the
 * caller. The public functions differ in the name, styles and height they pass to AddEffect.
 * Fields that a style leaves out keep the defaults of ParticleStyle, and the designated
 * initialisers have to stay in the order in which that type declares them.
 */
#include "content/effects/effects.hpp"

#include <array>

#include "engine/image/painter.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

constexpr int kSpriteSide = 64;
// The point (32, 32). A shape of radius 31 round it ends one unit short of the sprite's edge, so a
// gradient that reaches alpha 0 there leaves no square outline.
constexpr Vec2 kMiddle(kSpriteSide / 2.0f);

// Asks for the texture under "particle/" plus the name and passes the painting along as a
// callback. The key says nothing about the painter, so two different pictures need two different
// names. Since paint is a plain function pointer, the lambdas passed in cannot capture, and both
// inner lambdas hold a copy of the pointer instead of a reference into this call.
TexturePtr Sprite(const std::string& name, void (*paint)(Painter&)) {
    return Resources::Shared<Texture>("particle/" + name, [paint] {
        return Texture::Painted(
            [paint] {
                Painter painter(kSpriteSide, kSpriteSide);
                paint(painter);
                return painter.ToImage();
            },
            kDecal);
    });
}

TexturePtr Dot() {
    return Sprite("dot", [](Painter& p) {
        // Solid white out to 0.6 * 31 = 18.6 units, then a fade to nothing, which gives a disc
        // with a soft rim.
        p.Wash(Paint::Radial(kMiddle, 31, {{0, kWhite}, {0.6f, kWhite}, {1, kWhite.WithAlpha(0)}}));
    });
}

TexturePtr Glow() {
    return Sprite("glow", [](Painter& p) {
        // Already down to half alpha at 0.3 * 31 = 9.3 units, so it has a small core and a wide,
        // faint halo where Dot has a body.
        p.Wash(Paint::Radial(kMiddle, 31,
                             {{0, kWhite}, {0.3f, kWhite.WithAlpha(0.5f)}, {1, kWhite.WithAlpha(0)}}));
    });
}

TexturePtr Ring() {
    return Sprite("ring", [](Painter& p) { p.Circle(kMiddle, 28).Stroke(kWhite, 3.5f); });
}

TexturePtr Star() {
    return Sprite("star", [](Painter& p) { p.Star(kMiddle, 26, 12).Fill(kWhite, Rgb(0xd8a080), 3); });
}

TexturePtr Twinkle() {
    return Sprite("twinkle", [](Painter& p) { p.Star(kMiddle, 31, 7, 4).Fill(kWhite); });
}

TexturePtr Burst() {
    return Sprite("burst", [](Painter& p) {
        p.Star(kMiddle, 31, 15, 10).Fill(Paint::Radial(kMiddle, 26, kWhite, Rgb(0xffb020)));
    });
}

// Takes the styles by value because it changes them and then moves them into the emitters. The
// height lifts the child above the parent's origin.
ParticleEffect& AddEffect(SceneObject& parent, std::string name, std::vector<ParticleStyle> styles,
                          float height = 0) {
    SceneObject& object = parent.AddChild(std::move(name), kUp * height);
    for (ParticleStyle& style : styles) {
        // Keeps the emitters at rest when the object is enabled. This and the duration have to be
        // set before the move below, after which the style's contents are gone.
        style.playsOnEnable = false;
        // A style without a steady rate has only its burst, so it lasts as long as its
        // longest-lived particle: with a lifetime of {0.8, 1.8} the duration becomes 1.8. A style
        // with a rate keeps the duration it came with.
        if (style.rate == 0) style.duration = style.lifetime.y;
        object.Add<ParticleEmitter>(std::move(style));
    }
    return object.Add<ParticleEffect>();
}

// The burst of 10 makes the effect visible at once, and the rate of 40 keeps it going. Having a
// rate also means that AddEffect leaves its duration alone.
std::vector<ParticleStyle> Twinkles() {
    return {{.texture = Twinkle(),
             .blend = Blend::Transparent,
             .burst = 10,
             .rate = 40,
             .startBox = {0.8f, 0.9f, 0.8f},
             .speed = {0.2f, 0.9f},
             .lifetime = {0.35f, 0.7f},
             .size = {0.14f, 0.34f},
             .growth = 0.3f,
             .spin = 120,
             .colors = {kWhite, Rgb(0x8fe6ff), Rgb(0xfff3a0)},
             .carry = 1}};
}

// Two layers: fast, thin streaks from the dots, and fewer, larger stars that start with a burst of
// 12 and spread much wider, 20 to 100 against 0 to 4.
std::vector<ParticleStyle> GoldenAura() {
    return {{.texture = Dot(),
             .blend = Blend::Transparent,
             .rate = 70,
             .startBox = {0.7f, 0.8f, 0.7f},
             .spread = {0, 4},
             .speed = {2, 4},
             .lifetime = {0.25f, 0.5f},
             .size = {0.025f, 0.05f},
             .streak = 0.14f,
             .colors = {Rgb(0xffd23c), Rgb(0xfff0a8)},
             .carry = 1},
            {.texture = Star(),
             .blend = Blend::Transparent,
             .burst = 12,
             .rate = 14,
             .spread = {20, 100},
             .speed = {1.5f, 3},
             .drag = 1.5f,
             .size = {0.14f, 0.26f},
             .spin = 240,
             .colors = {Rgb(0xffd23c)},
             .carry = 1}};
}

std::vector<ParticleStyle> Rainbow() {
    // Shared by the three layers so that they keep the same palette. Each style gets its own copy
    // of the list.
    const std::vector colors{Rgb(0xff4d6d), Rgb(0xff9f1c), Rgb(0xffe53b),
                             Rgb(0x3ddc84), Rgb(0x35b6ff), Rgb(0xb06bff)};
    // The first layer names no texture and so keeps the default one. The second sets both ends of
    // its lifetime and size to the same number, so its rings do not differ in either, while the
    // confetti and the stars vary within their ranges.
    return {{.blend = Blend::Transparent,
             .burst = 70,
             .rate = 90,
             .spread = {0, 70},
             .speed = {3, 6.5f},
             .lifetime = {0.9f, 1.5f},
             .gravity = 4,
             .drag = 2.2f,
             .size = {0.05f, 0.09f},
             .spin = 600,
             .colors = colors,
             .carry = 1},
            {.texture = Ring(),
             .blend = Blend::Transparent,
             .rate = 6,
             .speed = {0.3f, 1},
             .lifetime = {0.7f, 0.7f},
             .size = {0.9f, 0.9f},
             .growth = 4,
             .isLevel = true,
             .colors = colors,
             .carry = 1},
            {.texture = Star(),
             .blend = Blend::Transparent,
             .burst = 14,
             .rate = 16,
             .spread = {0, 110},
             .speed = {2, 4},
             .drag = 1.5f,
             .size = {0.16f, 0.3f},
             .spin = 240,
             .colors = colors,
             .carry = 1}};
}

}  // namespace

ParticleEffect& AddSparks(SceneObject& parent, int speed) {
    // Runs from 1 to 3 for speeds 0 to 2, so that even the slowest grind gets a share of every
    // term below. The spark rate, for example, is 60 + 70 * heat: 130, 200 and 270. The top launch
    // speed, 2.5 + 1.3 * heat, goes 3.8, 5.1 and 6.4 in step with it. The glow grows from {0.3,
    // 0.4} to {0.5, 0.6}. Only the third colour is a switch and not a slope: bluish at speed 2,
    // orange below it.
    const auto heat = static_cast<float>(speed + 1);
    // Blended, not added: light added to a sunlit floor would not show.
    return AddEffect(parent, "sparks" + std::to_string(speed),
                     {{.texture = Dot(),
                       .blend = Blend::Transparent,
                       .rate = 60 + 70 * heat,
                       .direction = {0, 0.7f, -1},
                       .startBox = {0.06f, 0.02f, 0.25f},
                       .spread = {15, 55 + 8 * heat},
                       .speed = {1.5f, 2.5f + 1.3f * heat},
                       .lifetime = {0.2f, 0.4f + 0.05f * heat},
                       .gravity = 9,
                       .size = {0.03f, 0.045f + 0.008f * heat},
                       .growth = 0.5f,
                       .streak = 0.035f,
                       .colors = {Rgb(0xfff6c0), Rgb(0xffd030), speed == 2 ? Rgb(0x9be4ff) : Rgb(0xff9a1f)},
                       .fadeTo = Rgb(0xff5010, 0.3f),
                       .carry = 0.8f},
                      {.texture = Glow(),
                       .rate = 30,
                       .startBox = {0.02f, 0, 0.2f},
                       .speed = {0, 0},
                       .lifetime = {0.04f, 0.08f},
                       .size = Vec2(0.2f, 0.3f) + 0.1f * heat,
                       .colors = {Rgb(0xffa030, 0.8f)},
                       .carry = 1}},
                     0.05f);
}

ParticleEffect& AddSplash(SceneObject& parent) {
    // Both layers of drops copy this list. The rings set no colours and keep the default.
    const std::vector water{kWhite, Rgb(0xd2f3ff), Rgb(0x9fe0fa)};
    return AddEffect(parent, "splash",
                     {{.texture = Ring(),
                       .blend = Blend::Transparent,
                       .burst = 3,
                       .spread = {0, 0},
                       .speed = {0.1f, 0.1f},
                       .lifetime = {0.8f, 1.8f},
                       .size = {0.8f, 1.6f},
                       .growth = 6,
                       .isLevel = true},
                      {.texture = Dot(),
                       .blend = Blend::Transparent,
                       .burst = 30,
                       .startBox = {0.35f, 0, 0.35f},
                       .spread = {0, 14},
                       .speed = {2, 7.5f},
                       .lifetime = {0.7f, 1.2f},
                       .gravity = 11,
                       .size = {0.35f, 0.7f},
                       .growth = 0.5f,
                       .colors = water},
                      {.texture = Dot(),
                       .blend = Blend::Transparent,
                       .burst = 90,
                       .spread = {18, 42},
                       .speed = {3.5f, 7.5f},
                       .lifetime = {0.7f, 1.3f},
                       .gravity = 11,
                       .size = {0.07f, 0.2f},
                       .streak = 0.03f,
                       .colors = water}});
}

// The three layers end one after another, as their longest lifetimes are 0.22, 0.35 and 0.7: first
// the flash, then the ring, then the stars. The flash and the ring have no speed, so they grow on
// the spot.
ParticleEffect& AddImpact(SceneObject& parent) {
    return AddEffect(parent, "impact",
                     {{.texture = Burst(),
                       .blend = Blend::Transparent,
                       .burst = 1,
                       .speed = {0, 0},
                       .lifetime = {0.22f, 0.22f},
                       .size = {1.1f, 1.1f},
                       .growth = 2.4f,
                       .spin = 90,
                       .carry = 1},
                      {.texture = Ring(),
                       .blend = Blend::Transparent,
                       .burst = 1,
                       .speed = {0, 0},
                       .lifetime = {0.35f, 0.35f},
                       .size = {1, 1},
                       .growth = 4.5f,
                       .carry = 1},
                      {.texture = Star(),
                       .blend = Blend::Transparent,
                       .burst = 16,
                       .spread = {0, 130},
                       .speed = {4, 8},
                       .lifetime = {0.4f, 0.7f},
                       .gravity = 6,
                       .drag = 2.5f,
                       .size = {0.2f, 0.4f},
                       .spin = 500,
                       .colors = {Rgb(0xffe53b), Rgb(0xff9f1c), kWhite},
                       .carry = 0.8f}});
}

ParticleEffect& AddDrawEffect(SceneObject& parent, int index) {
    constexpr float kChestHeight = 0.9f;
    // Holds pointers to the functions and not their results, so only the chosen list is built and
    // only its sprites are asked for. The order is the meaning of the index, and the callers count
    // on it.
    constexpr std::array kStyles{Twinkles, GoldenAura, Rainbow};
    // at() throws std::out_of_range for an index such as 3 or -1. That happens while the arguments
    // are worked out, before AddEffect runs, so the parent gets no child.
    return AddEffect(parent, "drawEffect" + std::to_string(index), kStyles.at(index)(), kChestHeight);
}

}  // namespace tw
