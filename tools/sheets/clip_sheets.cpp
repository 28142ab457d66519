/*
 * Poses one skater model in an offscreen studio and lays the pictures out as contact sheets. A
 * picture is made by setting a clip to a normalized time, placing the body and shooting it from
 * given angles; the pictures gather as cells until SaveSheet writes them. The strips follow a clip
 * through time and then show its telling moment from other sides, while the trick sheet takes just
 * that moment of air tricks and grinds.
 */
#include "sheets/clip_sheets.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "content/figure/wardrobe.hpp"
#include "content/motion/rig.hpp"
#include "content/motion/skater_clips.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/platform/files.hpp"
#include "sheets/studio.hpp"

namespace tw::sheets {
namespace {

constexpr int kCellWidth = 164, kCellHeight = 190;
constexpr size_t kStripsPerSheet = 10;
constexpr float kStripTimes[] = {0, 0.1f, 0.2f, 0.29f, 0.38f, 0.48f, 0.62f, 0.8f, 0.99f};

constexpr Vec3 kFromToes{10, -104, 0}, kFromBehind{16, 0, 0}, kFromHeels{10, 80, 0}, kFromFront{8, -150, 0};

// The name must be that of a known clip, since the result of the lookup is followed at once.
// RunJump is left out by name, whatever its events.
bool IsAirTrick(std::string_view name) {
    const auto& events = FindSkaterClip(name)->events;
    return name != "RunJump" && std::ranges::find(events, "PauseTrick", &Clip::Event::name) != events.end();
}

bool IsGrind(std::string_view name) {
    return name.starts_with("Grind");
}

/// Where the board of a flip is well into its turn, and a grab is in full shape.
float TellingMoment(std::string_view name) {
    const auto has = [name](std::string_view word) { return name.find(word) != name.npos; };
    return has("Flip") || has("Shoveit") || has("Impossible") ? 0.33f : 0.6f;
}

/// A skater in the studio.
class Model {
public:
    Model() : body_(studio_.GetScene().Create("Skater")) { AddBody(body_, AddRig(body_), "person_man_low"); }

    Image Shoot(std::string_view clip, float time, Vec3 angles, bool isSwitch = false) {
        // The clip is played before its time is set. The studio then draws a frame of zero
        // seconds, so the pose stays at that time.
        auto& player = body_.Get<AnimationPlayer>();
        player.Play(clip);
        player.SetNormalizedTime(clip, time);
        // A grind dips below its rail.
        const Vec3 root = IsGrind(clip) ? 0.15f * kUp : kZero;
        // Set anew for each picture, so that neither the lift of a grind nor the mirroring carries
        // over to the next one.
        body_.SetLocal({.position = root, .scale = {isSwitch ? -1 : 1, 1, 1}});
        return studio_.Shoot(angles, {0, 1, 0}, 2.3f);
    }

private:
    Studio studio_{kCellWidth, kCellHeight};
    SceneObject& body_;
};

void AddStrip(std::vector<Cell>& cells, Model& model, const std::string& name) {
    if (!FindSkaterClip(name)) throw std::runtime_error("there is no clip " + name);
    // Nine times, three more sides and the switch stance make 13 cells for each clip. The number
    // must be the same for all clips, because the caller divides the cells by the strips to get
    // its columns.
    for (const float time : kStripTimes) {
        cells.push_back({model.Shoot(name, time, kFromToes), time == 0 ? name : ""});
    }
    for (const Vec3& angles : {kFromBehind, kFromHeels, kFromFront}) {
        cells.push_back({model.Shoot(name, TellingMoment(name), angles), ""});
    }
    cells.push_back({model.Shoot(name, TellingMoment(name), kFromBehind, true), "switch"});
}

}  // namespace

void DrawClipStrips(const std::string& folder, std::vector<std::string> names) {
    if (names.empty()) {
        for (const std::string_view name : SkaterClipNames()) names.emplace_back(name);
    }
    files::MakeFolders(folder);
    Model model;
    // With 23 names the sheets hold 10, 10 and 3 strips, and the last is clips-03.jpg. An unknown
    // name throws before its own sheet is saved, but earlier sheets are already written.
    for (size_t first = 0; first < names.size(); first += kStripsPerSheet) {
        const size_t strips = std::min(kStripsPerSheet, names.size() - first);
        std::vector<Cell> cells;
        for (size_t i = 0; i < strips; ++i) AddStrip(cells, model, names[first + i]);
        SaveSheet(cells, static_cast<int>(cells.size() / strips),
                  fmt::format("{}/clips-{:02}.jpg", folder, first / kStripsPerSheet + 1));
    }
}

void DrawTrickSheet(const std::string& path) {
    constexpr int kColumns = 14;
    Model model;
    std::vector<Cell> cells;
    for (const std::string_view name : SkaterClipNames()) {
        if (!IsAirTrick(name) && !IsGrind(name)) continue;
        cells.push_back({model.Shoot(name, TellingMoment(name), kFromToes), std::string(name)});
    }
    SaveSheet(cells, kColumns, path);
}

}  // namespace tw::sheets
