#include <benchmark/benchmark.h>

#include "store/v_crypto_extensions.hpp"
#include "support/fresh_player.hpp"

namespace tw {
namespace {

/// A returning player's start: the save is read from the disk, the key derived, the profile decrypted,
/// and the login written back and synced. It should take under 20 ms.
void Login(benchmark::State& state) {
    FreshPlayer player;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        VCryptoExtensions::EncryptStringWithAES("forget the key", "another password");
        state.ResumeTiming();

        if (!player.Restart()) state.SkipWithError("The login failed");
        Prefs().Save();
    }
}
BENCHMARK(Login)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a changed key costs the frame that it is changed in.
void SaveInAFrame(benchmark::State& state) {
    const FreshPlayer player;
    for ([[maybe_unused]] auto _ : state) {
        DB::instance().AddExNum(1);
        Prefs().Flush();

        state.PauseTiming();
        Prefs().Save();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveInAFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
}  // namespace tw
