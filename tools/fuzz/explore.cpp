// Joins GCC's coverage marks to libFuzzer, which was made for Clang's.

#include <cstdint>
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "fuzz/targets.hpp"

namespace tw::fuzz {

// Aborts instead of throwing, so that no handler in the tested code can swallow the failure and
// the fuzzer sees a crash.
void Check(bool isSo, const char* what) {
    if (isSo) return;
    fmt::print(stderr, "Not so: {}\n", what);
    std::abort();
}

#ifndef TARNWICK_FUZZ

int Explore(const Target&, std::vector<char*>) {
    fmt::print(stderr, "This build cannot explore. scripts/fuzz.sh makes one that can.\n");
    return 1;
}

#else

namespace {

// libFuzzer's callbacks carry no pointer of the caller's, so the target is kept here. Explore sets
// it before the driver starts.
const Target* explored = nullptr;

// libFuzzer reads this section as coverage besides its own.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used, gnu::aligned(64)]] std::uint8_t counters[1 << 16];

constexpr std::string_view kEdgeNumbers[] = {
    "0",    "-1",   "1",      "2",       "7",          "44",         "137",         "499",  "500",
    "1000", "3600", "999999", "-999999", "2147483647", "2147483646", "-2147483648", "1e38", "nan"};

/// Blind changes seldom leave a JSON text whole, so most change only one of its numbers.
bool ChangeANumber(std::string& text, std::minstd_rand& random) {
    // The search starts anywhere from 0 to the end, and the + 1 also avoids a division by zero for
    // an empty text. Without a digit from there on, the caller falls back to a blind change.
    const size_t digit = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (digit == text.npos) return false;
    // In "x:-12.5" with the 1 found, this goes back to the minus and the end stops at the point,
    // so only -12 is replaced. A number that opens the text works too, as npos + 1 is 0.
    const size_t begin = text.find_last_not_of("-0123456789", digit) + 1;
    const size_t end = text.find_first_not_of("0123456789", digit);
    text.replace(begin, end - begin,
                 random() % 3 ? std::string(kEdgeNumbers[random() % std::size(kEdgeNumbers)])
                              : std::to_string(random() % 200));
    return true;
}

}  // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*take)(const std::uint8_t*, size_t));
size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    // The return address stands for the place in the code that was reached. Address 262160 gives
    // 65540 and so counter 4, which it shares with addresses 262144 further on.
    ++counters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4 % sizeof counters];
}
// GCC emits calls to these two for floating-point comparisons, so they must exist to link.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    if (explored->isText && random() % 3 && ChangeANumber(text, random) && text.size() <= maxSize)
        return text.copy(reinterpret_cast<char*>(data), maxSize);
    // Also reached when the changed text has outgrown maxSize; data is then still as it was.
    return LLVMFuzzerMutate(data, size, maxSize);
}
}

int Explore(const Target& target, std::vector<char*> flags) {
    explored = &target;
    int count = static_cast<int>(flags.size());
    char** words = flags.data();
    return LLVMFuzzerRunDriver(&count, &words, [](const std::uint8_t* data, size_t size) {
        explored->take({reinterpret_cast<const char*>(data), size});
        return 0;
    });
}

#endif

}  // namespace tw::fuzz
