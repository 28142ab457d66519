#include "net/bind_refusal.hpp"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace tw::net {

std::string BindRefusal(const sockaddr* address, socklen_t length, int type) {
    const int probe = ::socket(address->sa_family, type | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::strerror(errno);
    // As the HTTP library binds its own, so that a port that is only cooling down does not count.
    const int reuse = 1;
    if (type == SOCK_STREAM) ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const bool binds = ::bind(probe, address, length) == 0;
    const int reason = errno;
    ::close(probe);
    return binds ? std::string() : std::strerror(reason);
}

}  // namespace tw::net
