/*
 * Fills the park with a random layout by having ParkEditor place planned objects one after
 * another: the box sections first, then the pieces around them, and the materials last. The plans
 * hold only ids and transforms, and Place turns them into objects. ToChangeTex changes just the
 * selected object if there is one, so the selection that the last Place leaves behind has to be
 * ended before the materials are set.
 */
#include "park/park_generator.hpp"

#include <array>

#include "engine/platform/random.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "park/park_plan.hpp"

namespace tw {
namespace {

enum Tab { kGroundTab, kBankTab, kEdgeTab, kRailTab };
constexpr int kFirstBankMat = 11;

using Heights = std::array<float, 5>;

constexpr PlannedJib kTablesAndBowl[] = {{70, {55, 0, 45}, 45, {1.7f, 1, 1}},
                                         {70, {50, 0, 50}, 45, {1.7f, 1, 1}},
                                         {70, {45, 0, 55}, 45, {1.7f, 1, 1}},
                                         {511, {-65, 0, -65}, 225}};

constexpr Vec3 kLarge{1.5f, 1.5f, 1.5f};
constexpr PlannedJib kBillboardAndBoxes[] = {{73, {-90, -2, -53}, 315, kLarge},
                                             {43, {30, 0, -30}, 0, kLarge},
                                             {43, {-30, 0, 30}, 90, kLarge},
                                             {43, {30, 0, 30}, 180, kLarge}};

Heights Shuffle(Heights heights) {
    // Settles the places from the back, swapping each with one drawn from those not yet settled.
    for (int n = heights.size(); n >= 2; --n) std::swap(heights[n - 1], heights[Rng().Range(0, n)]);
    return heights;
}

/// The skater comes in at the second box, which had better be low.
Heights DrawHeights() {
    constexpr float kHighestEntrance = 2;
    Heights heights = Shuffle({1, 1.5f, 2, 2.5f, 3});
    // Draws again at most twice, so a high entrance stays possible: 2 of the 5 heights are above
    // the limit, which leaves 0.4 * 0.4 * 0.4, or about 6 in 100.
    for (int retries = 2; retries > 0 && heights[1] > kHighestEntrance; --retries) heights = Shuffle(heights);
    return heights;
}

void Place(ParkEditor& editor, const PlannedJib& planned) {
    editor.AppearJib(planned.id, false);
    editor.SelectTransform->SetLocal(
        {planned.position, FromEuler({planned.tilt, planned.yaw, 0}), planned.scale});
    editor.setColScale(planned.id);
}

}  // namespace

void ParkGenerator::Generate(bool isMatRandom) {
    const Heights heights = DrawHeights();
    for (int section = 0; section < std::ssize(heights); ++section) {
        // heights[0] belongs to the middle box, and its height helps decide how far out the others
        // stand.
        for (const PlannedJib& planned : PlanSection(section, heights[section], heights[0]))
            Place(*editor, planned);
    }
    generateNnJibs();
    isMatRandom ? settingMaterials() : editor->ToChangeTex(kBankTab, kFirstBankMat);
}

void ParkGenerator::generateNnJibs() {
    constexpr std::array nnIds{40, 500, 503, 504, 505, 506, 507, 508, 509};
    const int first = DrawBelow(nnIds.size());
    int second = DrawBelow(nnIds.size());
    // Drawn again only once, so the two can still be alike, in about 1 of 81 parks.
    if (second == first) second = DrawBelow(nnIds.size());

    Place(*editor, {nnIds[first], {55, 0, -55}, -135});
    Place(*editor, {nnIds[second], {-55, 0, 55}, -135});
    for (const PlannedJib& planned : kTablesAndBowl) Place(*editor, planned);
    AddBillboardAndBoxes();
    editor->SelectEnd();
}

void ParkGenerator::AddBillboardAndBoxes() {
    for (const PlannedJib& planned : kBillboardAndBoxes) Place(*editor, planned);
}

void ParkGenerator::settingMaterials() {
    constexpr int kGround = 2;
    constexpr std::array kBanks{1, 2, 3, 9, 10, 11};
    constexpr std::array kEdges{0, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    constexpr std::array kRailsForEdges{1, 1, 8, 7, 5, 4, 3, 1, 1, 10, 12, 6};
    constexpr int kPlainRail = 1;

    const int bank = DrawBelow(kBanks.size());
    size_t edge = DrawBelow(kEdges.size());
    // Bank materials 1 and 9 get rails matched to the edge: edge index 2, material 4, brings rail
    // 8. For these banks the edge indices 0 and 7 are replaced by 1.
    const bool hasMatchingRails = bank == 0 || bank == 3;
    if (hasMatchingRails && (edge == 0 || edge == 7)) edge = 1;
    const int rail = hasMatchingRails ? kRailsForEdges[edge] : kPlainRail;
    // Keeps bank and edge from sharing a material: bank 3 with edge index 1, which is also 3,
    // moves on to index 2, material 4.
    if (kBanks[bank] == kEdges[edge]) edge = (edge + 1) % kEdges.size();

    editor->SelectEnd();
    editor->ToChangeTex(kGroundTab, kGround);
    editor->ToChangeTex(kBankTab, kBanks[bank]);
    editor->ToChangeTex(kEdgeTab, kEdges[edge]);
    editor->ToChangeTex(kRailTab, JibList::kFirstRailMat + rail);
}

}  // namespace tw
