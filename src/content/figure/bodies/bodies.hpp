#pragma once

#include "content/figure/anatomy.hpp"
#include "engine/image/image.hpp"

namespace tw::figure {

/// How much the tops hide. Skin that is hidden is left out, so it cannot come through the cloth.
enum class Covering { None, ShortSleeves, LongSleeves };

/// The first part is the skin and the second the face.
std::shared_ptr<Mesh> MakeHuman(Sex sex, Covering covering, bool hasLongPants);
Image PaintSkin(Color skin);
Image PaintFace(Sex sex, Color skin);

// The mascots are one part each, with one picture: the face above a row of plain colours.

std::shared_ptr<Mesh> MakeRobot();
std::shared_ptr<Mesh> MakeBareBones();
std::shared_ptr<Mesh> MakeBear();
Image PaintRobot(Color shell);
Image PaintBareBones(Color bone);
Image PaintBear(Color fur);

}  // namespace tw::figure
