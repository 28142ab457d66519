#pragma once

#include <string>
#include <string_view>

namespace tw {

class DateTime;

bool IsJapanese();

/// The one of the two texts that is in the player's language.
std::string Tr(std::string_view japanese, std::string_view english);

/// A date and time as the player's language writes it.
std::string TrDateTime(DateTime moment);

/// What the player is told when a request to the network has failed.
std::string ConnectionFailedText();

/// What the player is told when a purchase has failed and was put back: why the save cannot be written
/// and `undone`, while it cannot, or else the connection's text. By default, nothing was bought.
std::string SaveFailedText(std::string_view undone = {});

}  // namespace tw
