#pragma once

#include <functional>
#include <vector>

#include "content/jibs/draft.hpp"

// The catalogue's objects, family by family.
namespace tw::jibs {

struct Model {
    int id;
    std::string title;
    std::function<void(Draft&)> make;
};

using Models = std::vector<Model>;

Models Ramps();
Models Ledges();
Models Rails();
Models Landmarks();
Models Stunts();
Models RoadProps();
Models YardProps();

}  // namespace tw::jibs
