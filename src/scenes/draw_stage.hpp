#pragma once

namespace tw {

class Scene;
class UIGacha;

/// The night stage of the trick draw. While the show runs it travels with the skater and shuts the park
/// out, and its lights take the colour of the coming trick's rarity.
void AddDrawStage(Scene& scene, UIGacha& show);

}  // namespace tw
