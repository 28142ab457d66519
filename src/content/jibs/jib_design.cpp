#include "content/jibs/jib_design.hpp"

#include <map>
#include <optional>

#include "content/jibs/families.hpp"

namespace tw {
namespace {

struct Entry {
    jibs::Model model;
    std::optional<JibDesign> design;
};

std::map<int, Entry>& Catalogue() {
    static std::map<int, Entry> catalogue = [] {
        using namespace jibs;
        std::map<int, Entry> entries;
        for (const auto family : {Ramps, Ledges, Rails, Stunts}) {
            for (const Model& model : family()) entries[model.id].model = model;
        }
        return entries;
    }();
    return catalogue;
}

}  // namespace

std::span<const int> JibIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const auto& [id, entry] : Catalogue()) all.push_back(id);
        return all;
    }();
    return ids;
}

const JibDesign* FindJibDesign(int id) {
    const auto found = Catalogue().find(id);
    if (found == Catalogue().end()) return nullptr;
    auto& [model, design] = found->second;
    if (!design) {
        jibs::Draft draft;
        model.make(draft);
        design = draft.Finished(model.title);
    }
    return &*design;
}

}  // namespace tw
