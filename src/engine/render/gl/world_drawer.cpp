/*
 * Draws one frame of the world in a fixed order of passes. SortOut drops what is out of view or
 * too small, lets Halos take its pieces and divides the rest into turns. Solid pieces come first,
 * with the sky between their foreground and background, then halos, blended pieces and sprites,
 * and last what lies on top. The passes share GL's depth state and the current view uniforms, so
 * moving one changes what the next ones start with.
 */
#include "engine/render/gl/world_drawer.hpp"

#include "engine/render/halos.hpp"
#include "engine/scene/time.hpp"

namespace tw::gl {
namespace {

using Pieces = std::vector<const Piece*>;

/// What would cover fewer pixels than this across is not drawn.
constexpr float kLeastPixels = 1.5f;
/// A wire is drawn at least so many pixels thick. With several samples of each pixel it needs less.
constexpr float kLeastWirePixels = 1.15f;
constexpr float kLeastSampledWirePixels = 0.6f;

/// The pieces in view, by the turn in which they are drawn.
struct Turns {
    Pieces solid, blended, onTop;
};

// The turns point into `list.pieces`, so the list must stay unchanged until they are drawn.
Turns SortOut(const DrawList& list, Halos& halos) {
    const View& view = list.view;
    const Frustum inView(view.Matrix());
    // If a pixel spans 0.001 metres at a distance of one metre, a piece 100 metres away needs a
    // diagonal of 0.15 metres to be drawn.
    const float leastSizePerMetre = kLeastPixels * Grain::Of(view).perMetre;
    Turns turns;
    for (const Piece& piece : list.pieces) {
        if (!inView.Touches(piece.bounds)) continue;
        const float distance = glm::distance(piece.bounds.Centre(), view.position);
        // Take stores copies of what it accepts, so it is asked last, only about pieces that will
        // be seen.
        if (glm::length(piece.bounds.Size()) < distance * leastSizePerMetre || halos.Take(piece)) continue;
        const Material& material = *piece.material;
        (material.isOnTop                 ? turns.onTop
         : material.blend > Blend::Cutout ? turns.blended
                                          : turns.solid)
            .push_back(&piece);
    }
    return turns;
}

Pieces PointersTo(const std::vector<Piece>& pieces) {
    Pieces pointers;
    for (const Piece& piece : pieces) pointers.push_back(&piece);
    return pointers;
}

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// With no haze yet.
ViewUniforms UniformsFor(const DrawList& list) {
    // An alpha of 0 in the haze is an inverse distance of 0, which puts the haze infinitely far
    // away.
    const auto& [sky, sun] = list.environment;
    return {.toClip = list.view.Matrix(),
            .eye = Vec4(list.view.position, 1),
            .sunDirection = Vec4(Direction(sun.direction), 0),
            .sunColor = ToVec4(sun.color),
            .lightFromAbove = ToVec4(sky.lightFromAbove),
            .lightFromBelow = ToVec4(sky.lightFromBelow),
            .haze = ToVec4(sky.horizon.WithAlpha(0))};
}

// The colour is multiplied by its alpha, as the textures are. The depth mask has to be on, or
// glClear would leave the old depth.
void Clear(Color color) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// The map is made at the first call, so a drawer that never casts shadows does not pay for its
// texture.
void WorldDrawer::CastShadows(const DrawList& list, bool isInHurry) {
    if (!shadows_) shadows_.emplace(device_);
    shadows_->Update(list, isInHurry);
}

void WorldDrawer::Draw(const DrawList& list, const Canvas& canvas, Shading shading) {
    Halos halos(list.view, Time::Real());
    const Turns turns = SortOut(list, halos);
    const Grain grain = Grain::Of(list.view);
    // Leaves depth writing off, so that whatever follows is hidden by the solid pieces but hides
    // nothing itself.
    const auto drawSolid = [&](std::span<const Batch> batches, const ViewUniforms& view) {
        device_.programs.SetView(view);
        glDepthMask(GL_TRUE);
        device_.Draw(batches, list.bones, shading);
        glDepthMask(GL_FALSE);
    };

    ViewUniforms clear = UniformsFor(list);
    // Halved because a radius is wanted: at 0.001 metres per pixel and metre, 1.15 pixels give
    // 0.000575, which is 5.75 millimetres at 10 metres.
    clear.eye.w = grain.perMetre * (canvas.HasSamples() ? kLeastSampledWirePixels : kLeastWirePixels) / 2;
    // A shadowed drawing needs an earlier CastShadows, which creates the map that is read here.
    if (shading == Shading::Shadowed) shadows_->Describe(clear);
    ViewUniforms hazy = clear;
    if (!list.view.background) hazy.haze.a = 1 / list.environment.sky.hazeDistance;

    // Updating the shadows leaves their framebuffer bound, so the canvas must be bound before the
    // clearing.
    canvas.Bind();
    Clear(list.view.background.value_or(list.environment.sky.horizon));

    // The pixels of foreground and sky are filled while the many triangles of the background are set up.
    const std::vector<Batch> solid = BatchFrontToBack(turns.solid, grain);
    const size_t foreground = CountForeground(solid, grain.eye);
    drawSolid(std::span(solid).first(foreground), hazy);
    device_.programs.SetView(clear);
    // The sky is tested against the foreground's depth but writes none, so the solid background
    // can still cover it.
    if (!list.view.background) DrawSky(list);
    device_.HandOver();
    drawSolid(std::span(solid).subspan(foreground), hazy);

    device_.programs.SetView(clear);
    // The copies lie around their pieces without writing depth; the bodies drawn later cover their
    // middles and leave the rims.
    device_.Draw(BatchFrontToBack(PointersTo(halos.Copies()), grain), list.bones, shading);
    glDisable(GL_DEPTH_TEST);
    device_.Draw(BatchFrontToBack(PointersTo(halos.Ghosts()), grain), list.bones, shading);
    glEnable(GL_DEPTH_TEST);

    // This also sets the hazy view again, which the blended pieces and the sprites after them use.
    drawSolid(BatchFrontToBack(PointersTo(halos.Bodies()), grain), hazy);
    device_.Draw(BatchBackToFront(turns.blended, grain), list.bones, shading);
    DrawSprites(list, false);

    if (!turns.onTop.empty()) {
        device_.programs.SetView(clear);
        glDepthMask(GL_TRUE);
        // With the world's depth gone, nothing in it hides these pieces, yet they still hide one
        // another.
        glClear(GL_DEPTH_BUFFER_BIT);
        device_.Draw(BatchBackToFront(turns.onTop, grain), list.bones, shading);
    }
    glDisable(GL_DEPTH_TEST);
    DrawSprites(list, true);
}

void WorldDrawer::DrawSky(const DrawList& list) {
    const Piece dome = sky_.Dome(list);
    device_.Draw(std::array{Batch{{&dome}}}, {}, Shading::Unshadowed);
    const Sprites clouds = sky_.Clouds(list, Time::Now());
    device_.DrawQuads(clouds.corners, clouds.texture, clouds.blend);
}

// Farthest first, judged by the first corner of each set; sets without corners are dropped because
// that corner is read. Sets at equal distances keep the order of the list.
void WorldDrawer::DrawSprites(const DrawList& list, bool isOnTop) {
    std::vector<const Sprites*> turn;
    for (const Sprites& sprites : list.sprites) {
        if (sprites.isOnTop == isOnTop && !sprites.corners.empty()) turn.push_back(&sprites);
    }
    std::ranges::stable_sort(turn, std::greater{}, [&](const Sprites* sprites) {
        return glm::distance(sprites->corners[0].position, list.view.position);
    });
    for (const Sprites* sprites : turn) device_.DrawQuads(sprites->corners, sprites->texture, sprites->blend);
}

}  // namespace tw::gl
