#pragma once

#include "content/jibs/draft.hpp"

// Both face +z.
namespace tw::jibs {

void AddCar(Draft& draft);
void AddBus(Draft& draft);

}  // namespace tw::jibs
