#include "service/service.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "service/api/api.hpp"
#include "service/http/http_server.hpp"

namespace tw::service {
namespace {

constexpr std::chrono::minutes kSweepInterval{1};

void KeepSweeping(std::stop_token stop, Api& api) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, kSweepInterval, [&] { return stop.stop_requested(); })) api.Sweep();
}

}  // namespace

struct Service::State {
    explicit State(const ServiceSettings& settings)
        : host(settings.host),
          api(settings),
          http({.host = settings.host,
                .port = settings.port,
                .threads = settings.threads,
                .behindProxy = settings.behindProxy,
                .maxBodyBytes = Api::MaxBodyBytes,
                .handle = [this](const Request& request) { return api.Handle(request); }}),
          sweeper(KeepSweeping, std::ref(api)) {
        api.Sweep();
    }

    std::string host;
    Api api;
    HttpServer http;
    std::jthread sweeper;
};

Service::Service(const ServiceSettings& settings) : state_(std::make_unique<State>(settings)) {}

Service::~Service() = default;

std::uint16_t Service::Port() const {
    return state_->http.Port();
}

std::string Service::Address() const {
    const bool isIpv6 = state_->host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", state_->host, Port()) : fmt::format("{}:{}", state_->host, Port());
}

}  // namespace tw::service
