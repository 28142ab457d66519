#pragma once

namespace tw {

/// The template "SkaterPeer", from which every skater is made.
void RegisterSkaterTemplate();

}  // namespace tw
