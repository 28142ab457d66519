/*
 * Writes a caught exception's message to the log.
 */
#include "engine/scene/guarded.hpp"

#include "engine/platform/log.hpp"

namespace tw {

void LogException(const std::exception& error) {
    log::Write(log::Kind::Exception, error.what());
}

}  // namespace tw
