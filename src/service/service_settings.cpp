/*
 * Supplies the settings' default clock and trouble report: Unix milliseconds, and a line on
 * standard error.
 */
#include "service/service_settings.hpp"

#include <cstdio>

#include "engine/platform/date_time.hpp"

namespace tw::service {

std::int64_t SystemClockMs() {
    return DateTime::SystemUtcNow().UnixMilliseconds();
}

void ReportToStandardError(const std::string& trouble) {
    std::fprintf(stderr, "service: %s\n", trouble.c_str());
}

}  // namespace tw::service
