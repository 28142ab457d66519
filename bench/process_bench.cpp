// What only a process of its own can show: how soon the game is there, and how much memory it takes.

#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "support/built_program.hpp"
#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

/// The game off screen, with every frame drawn.
class DrawnGame : public ChildProcess {
public:
    explicit DrawnGame(const std::string& shaderCache)
        : ChildProcess({"env", "MESA_SHADER_CACHE_DIR=" + shaderCache, BuiltProgram("tarnwick-drive"),
                        "--render", "--seed", "1", "-"}) {}

    void Do(const std::string& script) {
        Tell(script + "\nexpect errors 0\nstate\n");
        Await(R"({"time")");
    }

    void CloseDialogs() {
        for (;; Do("key escape\n wait 1")) {
            Tell("state dialog\n");
            if (Await("\"") == "\"") return;
        }
    }

    /// One of the kernel's figures, in MiB.
    double Memory(const std::string& name) const {
        std::ifstream status("/proc/" + std::to_string(Id()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
        }
        throw std::runtime_error("The kernel does not tell " + name);
    }
};

/// From the start of the process, as a new player, to the first drawn frames in which the skater can be
/// ridden. It should take under 1 s. The very first start on a machine also has to compile the shaders.
void Launch(benchmark::State& state, bool areShadersCached) {
    const TempDir caches;
    if (areShadersCached) DrawnGame(caches.Path("0")).Do("wait 0.5");
    int launches = 0;
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game(caches.Path(std::to_string(areShadersCached ? 0 : launches++)));
        game.Do("expect widgets.btnOllie true");
    }
}
BENCHMARK_CAPTURE(Launch, Usual, true)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, VeryFirst, false)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Some six minutes through every scene, the editor and another player's park.
constexpr const char* kTour = R"(
    {ride}
    tap BtnMenu
    tap btnEditPark
    wait 0.1
    tap btnAdd
    {look}
    key escape
    key escape
    tap btnGoOther
    {consent}
    until widgets.btnTabPick true 10
    tap btnTabPick
    until widgets.thmPark[0] true 10
    {look}
    tap thmPark[{park}]
    until widgets.btnGoPark true 10
    tap btnGoPark
    until camera SKATE 10
    {ride}
    tap BtnMenu
    tap btnGoOther
    until widgets.btnTabToll true 10
    tap btnTabToll
    wait 0.3
    tap btnAmusementPark
    until scene AmusementPark 1
    {ride}
    tap BtnMenu
    tap btnGoMy
    wait 1
    tap BtnMenu
    tap btnGoOnline
    tap btnBattle
    {consent}
    until texts.txCountDown GO! 80
    {look}
    wait 30
    {look}
    until widgets.btnEnd true 60
    {look}
    tap btnEnd
    wait 1)";

// The menu button does nothing during a grind or a fall, so a ride ends once neither is going on.
constexpr const char* kLetGo = "until skater.state !GRIND 20\n until skater.state !FALLOVER 20\n";

std::string Tour(int round) {
    const std::string look = "draw on\n wait 0.1\n draw off\n";
    return fmt::format(fmt::runtime(kTour), fmt::arg("look", look),
                       fmt::arg("ride", "stick push 0.2 1\n wait 40\n" + look + "wait 40\n stick push 0 0\n" +
                                            look + kLetGo),
                       fmt::arg("consent", round == 0 ? "tap btnYes" : ""), fmt::arg("park", round % 6));
}

/// The peak should be under 200 MiB, and the second half hour should add nothing to the first.
void MemoryOverAnHour(benchmark::State& state) {
    constexpr int kRounds = 10;
    const TempDir cache;
    DrawnGame game(cache.Path());
    game.Do("draw off");
    double ownAtHalfTime = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            if (round == kRounds / 2) ownAtHalfTime = game.Memory("RssAnon");
            game.Do(Tour(round));
            game.CloseDialogs();
        }
    }
    state.counters["peakMiB"] = game.Memory("VmHWM");
    state.counters["ofWhichLibrariesMiB"] = game.Memory("RssFile");
    state.counters["lateGrowthMiB"] = game.Memory("RssAnon") - ownAtHalfTime;
}
BENCHMARK(MemoryOverAnHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tw
