#pragma once

#include "content/figure/anatomy.hpp"

// The models of what the man and the woman wear, by the numbers of a look.
namespace tw::figure {

inline constexpr int kHairStyles = 6, kFirstCap = 6, kKnitHat = 8, kBucketHat = 9;
inline constexpr int kShortShirt = 7, kLongShirt = 8, kHoodie = 9, kHoodUp = 2;

void AddHair(MeshBuilder& mesh, Sex sex, int style);
/// What shows of it under headwear.
void AddHairUnderHat(MeshBuilder& mesh, Sex sex);
void AddHeadwear(MeshBuilder& mesh, int item, int type);
/// Squeezes all that has been modelled into the room under a raised hood.
void TuckUnderHood(MeshBuilder& mesh);

/// `model` is 0 for next to nothing, 1 for the T-shirts, or outer wear. Where that is worn open, the
/// T-shirt is a second part. `isSnug` is for a raised hood over little hair.
std::shared_ptr<Mesh> MakeTops(Sex sex, int model, int type, bool isSnug);
std::shared_ptr<Mesh> MakePants(Sex sex, int item);
std::shared_ptr<Mesh> MakeShoes(bool isThin);

}  // namespace tw::figure
