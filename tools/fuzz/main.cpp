// tarnwick-fuzz TARGET FILE|FOLDER...    gives those inputs to the target
// tarnwick-fuzz TARGET explore FLAG...   looks for new ones; scripts/fuzz.sh builds the program that can

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/files.hpp"
#include "fuzz/targets.hpp"

namespace {

using namespace tw::fuzz;

// The last member is isText, which lets Explore change single numbers; the room targets take
// packets of bytes instead.
constexpr Target kTargets[] = {
    {"park", Park, true},
    {"replay", Replay, true},
    {"preferences", PreferenceFile, true},
    {"service", ServiceRequests, true},
    {"room_requests", RoomRequests, false},
    {"room_notices", RoomNotices, false},
    {"room_peer", RoomPeer, false},
};

void Give(const Target& target, const std::string& path) {
    if (std::filesystem::is_directory(path)) {
        for (const std::string& name : tw::files::List(path)) Give(target, path + "/" + name);
        return;
    }
    // Printed before the input is given, so that after an abort the last path shown is the one
    // that caused it.
    fmt::print(stderr, "{}\n", path);
    target.take(tw::files::Read(path));
}

}  // namespace

int main(int argc, char** argv) {
    // With too few arguments an empty name is sought, which no target has. The usage text follows,
    // so argv[2] is sure to exist further down.
    const auto* target = std::ranges::find(kTargets, argc > 2 ? argv[1] : "", &Target::name);
    if (target == std::end(kTargets)) {
        fmt::print(stderr, "Usage: tarnwick-fuzz TARGET FILE|FOLDER...\n");
        return 1;
    }
    // The word "explore" is passed on as the first flag, because libFuzzer takes that place for
    // the program's name.
    if (std::string_view(argv[2]) == "explore") return Explore(*target, {argv + 2, argv + argc});
    for (int i = 2; i < argc; ++i) Give(*target, argv[i]);
}
