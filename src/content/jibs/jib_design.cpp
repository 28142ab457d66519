/*
 * Keeps the catalogue of objects and sections by id and makes a design when it is first looked up.
 * Listing stores just the makers; FindJibDesign runs one and keeps its result. Making a section
 * looks up its parts here again, while the outer lookup is still under way.
 */
#include "content/jibs/jib_design.hpp"

#include <map>
#include <optional>

#include "content/jibs/families.hpp"
#include "content/jibs/sections.hpp"

namespace tw {
namespace {

struct Entry {
    std::function<JibDesign()> make;
    std::optional<JibDesign> design;
};

std::map<int, Entry> ListAll() {
    using namespace jibs;
    std::map<int, Entry> entries;
    for (const auto family : {Ramps, Ledges, Rails, Landmarks, Stunts, RoadProps, YardProps}) {
        for (const Model& model : family()) {
            // Makes nothing yet: a section's maker calls FindJibDesign, which needs the catalogue
            // to be complete. The model is captured by copy because the family's list is gone
            // after the loop.
            entries[model.id].make = [model] {
                Draft draft;
                model.make(draft);
                return draft.Finished(model.title);
            };
        }
    }
    // Sections are numbered by their place in the lists, large ones first, so an insertion shifts
    // the ids after it, including those in JibViewAngles.
    int id = kFirstSectionId;
    for (const auto sections : {LargeSections, SmallSections}) {
        for (const Section& section : sections()) {
            entries[id++].make = [section] {
                Layout layout;
                section.setOut(layout);
                return layout.Finished(section.title);
            };
        }
    }
    return entries;
}

std::map<int, Entry>& Catalogue() {
    static std::map<int, Entry> catalogue = ListAll();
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

Vec3 JibViewAngles(int id) {
    constexpr float kPitch = 27, kFromSouthEast = -50, kFromSouthWest = 50, kFromNorthEast = -135;
    static const std::map<int, float> exceptions{
        {41, kFromSouthWest},  {68, kFromSouthWest},  {85, kFromSouthWest},  {94, kFromSouthWest},
        {520, kFromSouthWest}, {524, kFromSouthWest}, {525, kFromSouthWest}, {531, kFromSouthWest},
        {503, kFromNorthEast}, {512, kFromNorthEast}, {513, kFromNorthEast}, {514, kFromNorthEast},
        {515, kFromNorthEast}, {83, kFromNorthEast},  {69, kFromNorthEast},
    };
    const auto found = exceptions.find(id);
    return {kPitch, found == exceptions.end() ? kFromSouthEast : found->second, 0};
}

const JibDesign* FindJibDesign(int id) {
    const auto found = Catalogue().find(id);
    if (found == Catalogue().end()) return nullptr;
    auto& [make, design] = found->second;
    // The map's nodes stay put and a design is never replaced, so the pointer returned remains
    // valid.
    if (!design) design = make();
    return &*design;
}

}  // namespace tw
