/*
 * Turns a piece on one of two layers into a ring of shifted copies and a brightened body, and for
 * the outline also a ghost. Take does this piece by piece, and the caller draws the three lists
 * once all are taken. The stored pieces point to materials kept here, so this object must outlive
 * the drawing.
 */
#include "engine/render/halos.hpp"

namespace tw {
namespace {

/// No surface of a first park comes near it.
constexpr Color kSelection = Rgb(0xff2fd0);
// On a screen 1080 pixels high, this is about 5 pixels.
constexpr float kOutlineShareOfScreen = 0.005f;
constexpr float kGhostOpacity = 0.5f;
constexpr float kPulsesPerSecond = 0.9f;
constexpr float kFarthestGlow = 90;
// The rings overlap and add up, so the shine fades outward.
constexpr float kGlowRadii[] = {0.05f, 0.11f, 0.18f};

const Material kOutline{.color = kSelection, .blend = Blend::Transparent, .isLit = false};

}  // namespace

// The pulse swings between 0 and 1, once in about 1.1 seconds. The view is kept by reference and
// must outlive this object.
Halos::Halos(const View& view, double seconds)
    : view_(view), pulse_(0.5f + 0.5f * static_cast<float>(std::sin(seconds * kPulsesPerSecond * 2 * kPi))) {}

bool Halos::Take(const Piece& piece) {
    if (piece.material->blend != Blend::Opaque || piece.material->isOnTop) return false;
    const float distance = glm::distance(piece.bounds.Centre(), view_.position);
    Piece body = piece;
    if (piece.layer == Layer::TransparentFX) {
        // The height of the view at the piece's distance: 11.5 metres at 10 metres and 60 degrees.
        // The outline thus keeps its width on the screen.
        const float screenHeight = 2 * distance * std::tan(Radians(view_.fieldOfView) / 2);
        AddRing(piece, kOutline, screenHeight * kOutlineShareOfScreen, 8, kWhite);
        Piece& ghost = ghosts_.emplace_back(piece);
        ghost.material = &kOutline;
        ghost.tint = ToPixel(kWhite.WithAlpha(kGhostOpacity));
        body.material = &Brightened(*piece.material, kWhite.Shaded(0.02f + 0.1f * pulse_));
    } else if (piece.layer == Layer::Glow && view_.isGlowOn && distance < kFarthestGlow) {
        // A deque does not move its elements when it grows at the end, so pointers to earlier
        // materials stay valid.
        Material& shine = materials_.emplace_back(*piece.material);
        shine.blend = Blend::Additive;
        shine.isLit = false;
        for (const float radius : kGlowRadii)
            AddRing(piece, shine, radius, 5, kWhite.WithAlpha(0.04f + 0.02f * pulse_));
        body.material = &Brightened(*piece.material, piece.material->color.Shaded(0.08f * pulse_));
    } else {
        // Nothing has been stored yet, so the caller can draw the piece as usual.
        return false;
    }
    bodies_.push_back(body);
    return true;
}

void Halos::AddRing(const Piece& piece, const Material& material, float radius, int count, Color tint) {
    // Toward the eye as well, or the ground would swallow the lower rim.
    const Vec3 nearer = Direction(view_.position - piece.bounds.Centre()) * (2 * radius);
    for (int i = 0; i < count; ++i) {
        // Adding the radius turns each ring by its own angle, 18 degrees for 0.05, so that the
        // copies of different rings do not line up.
        const float angle = 2 * kPi * (static_cast<float>(i) / count + radius);
        Piece& copy = copies_.emplace_back(piece);
        // Column 3 holds the translation; the circle lies in the plane of the screen.
        copy.matrix[3] +=
            Vec4(nearer + view_.rotation * Vec3(std::cos(angle), std::sin(angle), 0) * radius, 0);
        copy.material = &material;
        copy.tint = ToPixel(tint);
    }
}

// Works on a copy, since others may share the original.
const Material& Halos::Brightened(const Material& material, Color light) {
    Material& bright = materials_.emplace_back(material);
    bright.emission = {material.emission.r + light.r, material.emission.g + light.g,
                       material.emission.b + light.b};
    return bright;
}

}  // namespace tw
