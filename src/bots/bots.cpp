/*
 * Reads the opponents' names and roster from the game's data when a Bots is made, sorting the
 * roster into rows by class letter.
 */
#include "bots/bots.hpp"

#include "engine/platform/game_data.hpp"
#include "engine/platform/text.hpp"

namespace tw {

Bots::Bots()
    : SomeMaleNames(game_data::ReadLines("opponents/male_names.txt")),
      SomeFemaleNames(game_data::ReadLines("opponents/female_names.txt")) {
    for (const std::string& line : game_data::ReadLines("opponents/roster.txt")) {
        const std::vector<std::string> fields = text::Split(line, ' ');
        // G gives row 1; an unknown letter gives npos, which makes at() throw.
        const size_t row = kClassLetters.find(fields.at(0));
        UserNames.at(row).push_back(fields.at(1));
        Wears.at(row).push_back(fields.at(2));
    }
}

}  // namespace tw
