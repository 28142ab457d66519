#pragma once

#include "engine/render/studio_shot.hpp"
#include "engine/render/texture.hpp"

// Figures that can be dressed: the skater's, and those that screens show.
namespace tw {

class SkaterEdit;
struct Wear;

/// Gives the object a SkaterEdit with the man's body, his first clothes and the two swappers.
SkaterEdit& AddLook(SceneObject& root);

/// Makes the object a preview model, drawn on the object's own layer. It is ready for SetAllTex.
/// It faces +x. Each SetAllTex needs a SetPose after it.
SkaterEdit& AddPreviewFigure(SceneObject& root);

/// Stands it upright and facing +z, with its arms out and no board.
void StandForFitting(SkaterEdit& look);

/// A look from the front, as far as it lies within `focus`: heights are from the soles, 1.77 at the crown.
StudioShot ShotOfLook(const Wear& wear, Bounds focus);

/// The head and shoulders on a clear ground, for any Image widget. Equal looks share one picture.
TexturePtr FacePortrait(const Wear& wear);

/// Offers the portrait of the first look as "Texture/ui/thm0".
void RegisterDefaultFace();

}  // namespace tw
