#pragma once

namespace tw {

/// Lets one more logged error or exception be reported to the service, whenever in the run it comes.
/// Every park scene allows one, and an allowance outlives its scene.
void AllowErrorReport();

}  // namespace tw
