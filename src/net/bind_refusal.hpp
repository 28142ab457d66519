#pragma once

#include <string>

#include <sys/socket.h>

namespace tw::net {

/// The system's reason for refusing a server's socket of `type` (SOCK_STREAM or SOCK_DGRAM) at that
/// address, found by trying to bind one there; empty when it binds. For saying why a server could not
/// listen, since the libraries that failed to only say that they could not.
std::string BindRefusal(const sockaddr* address, socklen_t length, int type);

}  // namespace tw::net
