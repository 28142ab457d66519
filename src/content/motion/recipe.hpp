/*
 * Describes clips as data, each with a function that makes its keys when called, and declares the
 * lists of recipes.
 */
#pragma once

#include "content/motion/keys.hpp"

namespace tw::motion {

/// How a clip is made.
struct Recipe {
    std::string_view name;
    float seconds;
    Clip::Wrap wrap;
    std::function<Keys()> keys;
    // Their times run like those of the keys.
    std::vector<Clip::Event> events = {};
};

using Recipes = std::vector<Recipe>;

inline constexpr Clip::Wrap kLoop = Clip::Wrap::Loop;
inline constexpr Clip::Wrap kHold = Clip::Wrap::Hold;

Recipes RidingRecipes();
Recipes OffBoardRecipes();
Recipes FlipRecipes();
Recipes GrabRecipes();
Recipes GrindRecipes();

}  // namespace tw::motion
