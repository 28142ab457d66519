/*
 * Turns five groups of recipes into named clips on the first lookup and answers later lookups from
 * that one list. Events and lengths are filled in at once, but a clip's keys are made only when it
 * is first sampled and stay inside its sampling function from then on.
 */
#include "content/motion/skater_clips.hpp"

#include "content/motion/recipe.hpp"

namespace tw {
namespace {

using namespace motion;

struct NamedClip {
    // A view, so the characters it points to must outlive the static list below.
    std::string_view name;
    std::shared_ptr<const Clip> clip;
};

Clip ClipFrom(const Recipe& recipe) {
    auto sample = [makeKeys = recipe.keys, isLoop = recipe.wrap == kLoop, keys = Keys()](
                      float time, std::span<BonePose> bones) mutable {
        if (keys.empty()) keys = makeKeys();
        WriteBones(SolvePosture(PostureAt(keys, time, isLoop)), bones);
    };
    return {recipe.seconds, recipe.wrap, recipe.events, std::move(sample)};
}

const std::vector<NamedClip>& AllClips() {
    static const std::vector<NamedClip> kClips = [] {
        std::vector<NamedClip> clips;
        for (const auto recipes : {RidingRecipes, OffBoardRecipes, FlipRecipes, GrabRecipes, GrindRecipes}) {
            for (const Recipe& recipe : recipes()) {
                clips.push_back({recipe.name, std::make_shared<Clip>(ClipFrom(recipe))});
            }
        }
        return clips;
    }();
    return kClips;
}

}  // namespace

std::shared_ptr<const Clip> FindSkaterClip(std::string_view name) {
    // A linear search in group order: of two clips with one name, the earlier is found.
    const auto found = std::ranges::find(AllClips(), name, &NamedClip::name);
    return found == AllClips().end() ? nullptr : found->clip;
}

std::vector<std::string_view> SkaterClipNames() {
    std::vector<std::string_view> names;
    for (const NamedClip& clip : AllClips()) names.push_back(clip.name);
    return names;
}

}  // namespace tw
