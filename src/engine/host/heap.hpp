#pragma once

namespace tw {

/// Spares the process its page faults, where the C library allows. A software renderer takes tens of
/// megabytes at the start, and takes and frees megabytes in every frame: page by page, that is a third
/// of the launch, and would be a third of the frame if what is freed went back to the system.
void PrepareHeapForDrawing();

}  // namespace tw
