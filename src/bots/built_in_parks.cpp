/*
 * Turns a place in a row of parks into a file name and reads that file on each call.
 */
#include "bots/built_in_parks.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/game_data.hpp"

namespace tw {

std::string BuiltInParks::operator[](int index) const {
    if (index < 0 || index >= count_) throw std::out_of_range("There is no such built-in park");
    // For the second mission group, first_ is 5, so index 2 reads mission_07.json.
    return game_data::Read(fmt::format("parks/{}{:0{}}.json", stem_, first_ + index, digits_));
}

}  // namespace tw
