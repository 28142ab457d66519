#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/service_settings.hpp"

namespace tw::service {

/// The whole service, running on threads of its own for as long as this object lives:
/// tarnwick-server is little more than one of these, and the game starts one when it is given no server.
class Service {
public:
    /// Listens by the time it returns. Throws std::runtime_error when it cannot.
    explicit Service(const ServiceSettings& settings);
    ~Service();

    std::uint16_t Port() const;
    /// Of UDP: HTTP's port unless the rooms were told to listen elsewhere.
    std::uint16_t RoomsPort() const;
    /// "HOST:PORT".
    std::string Address() const;
    /// "IPV4-HOST:PORT" of UDP.
    std::string RoomsAddress() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tw::service
