/*
 * Grows the heap once, far ahead, and asks for huge pages under it, by tuning glibc's malloc; with
 * other C libraries it does nothing.
 */
#include "engine/host/heap.hpp"

#include <cstdint>
#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tw {

#ifdef __GLIBC__

namespace {

constexpr int kMiB = 1 << 20;
/// Only addresses are reserved. Memory is taken as they are used.
constexpr int kReserved = 128 * kMiB;
constexpr int kLargestFromHeap = 16 * kMiB;
constexpr int kUsualTopPad = 128 << 10;
constexpr std::uintptr_t kHugePage = 2 * kMiB;

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // namespace

void PrepareHeapForDrawing() {
    static bool isPrepared = false;
    if (std::exchange(isPrepared, true)) return;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    // Free memory at the heap's top stays with the process up to 256 MiB.
    mallopt(M_TRIM_THRESHOLD, 2 * kReserved);

    const std::uintptr_t start = (HeapEnd() + kHugePage - 1) / kHugePage * kHugePage;
    mallopt(M_TOP_PAD, kReserved);
    // At 8 MiB it stays under the mapping threshold and so extends the heap, by itself and the 128
    // MiB of padding; volatile keeps the unused allocation from being dropped.
    void* volatile makesTheHeapGrow = std::malloc(kLargestFromHeap / 2);
    std::free(makesTheHeapGrow);
    mallopt(M_TOP_PAD, kUsualTopPad);
    if (HeapEnd() > start) madvise(reinterpret_cast<void*>(start), HeapEnd() - start, MADV_HUGEPAGE);
}

#else

void PrepareHeapForDrawing() {}

#endif

}  // namespace tw
