#include "service/http/http_server.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ranges>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>

namespace tw::service {
namespace {

constexpr unsigned kIdleSeconds = 15;
constexpr unsigned kMaxConnections = 4096;

/// A body that is too large is read and dropped, so that its sender gets to hear the refusal.
/// Beyond this, the sender is not waited for.
constexpr std::size_t kMaxDroppedBytes = 32 << 20;

/// A request while its body arrives.
struct Exchange {
    Request request;
    std::size_t maxBodyBytes = 0;
    std::size_t receivedBytes = 0;
};

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The address in the last X-Forwarded-For header, which is the one that our own proxy added.
std::string ForwardedFor(MHD_Connection* connection) {
    std::string list;
    const auto keep = [](void* target, MHD_ValueKind, const char* name, const char* value) {
        if (value && strcasecmp(name, "X-Forwarded-For") == 0) *static_cast<std::string*>(target) = value;
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, keep, &list);
    return list.substr(list.find_last_of(", ") + 1);
}

std::string PeerOf(MHD_Connection* connection) {
    const sockaddr* peer =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    char text[INET6_ADDRSTRLEN] = "";
    const socklen_t size = peer->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(peer, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

Request ReadHead(MHD_Connection* connection, std::string_view url, const char* method, bool behindProxy) {
    Request request{.method = method, .peer = behindProxy ? ForwardedFor(connection) : PeerOf(connection)};
    if (url.starts_with('/')) url.remove_prefix(1);
    for (const auto name : std::views::split(url, '/')) request.path.emplace_back(name.begin(), name.end());

    const auto keep = [](void* target, MHD_ValueKind, const char* name, const char* value) {
        static_cast<Request*>(target)->parameters[name] = value ? value : "";
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, keep, &request);

    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view authorization = Header(connection, MHD_HTTP_HEADER_AUTHORIZATION);
    if (authorization.starts_with(kScheme)) request.bearer = authorization.substr(kScheme.size());
    return request;
}

MHD_Result Send(MHD_Connection* connection, Response response) {
    auto* body = new std::string(std::move(response.body));
    MHD_Response* reply = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* sent) { delete static_cast<std::string*>(sent); }, body);
    if (!reply) {
        delete body;
        return MHD_NO;
    }
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType);
    MHD_add_response_header(reply, "X-Content-Type-Options", "nosniff");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    MHD_destroy_response(reply);
    return queued;
}

MHD_Result RefuseAsTooLarge(MHD_Connection* connection) {
    return Send(connection, {Status::TooLarge, "The body is too large"});
}

/// Called once for a request's head, then for each piece of its body, then once more to answer.
MHD_Result Serve(void* context, MHD_Connection* connection, const char* url, const char* method, const char*,
                 const char* piece, std::size_t* pieceBytes, void** slot) {
    const auto& settings = *static_cast<const HttpServer::Settings*>(context);
    auto* exchange = static_cast<Exchange*>(*slot);
    if (!exchange) {
        *slot = exchange = new Exchange{.request = ReadHead(connection, url, method, settings.behindProxy)};
        exchange->maxBodyBytes = settings.maxBodyBytes(exchange->request);
        const char* declared = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH).data();
        return std::strtoull(declared, nullptr, 10) > kMaxDroppedBytes ? RefuseAsTooLarge(connection)
                                                                       : MHD_YES;
    }
    exchange->receivedBytes += *pieceBytes;
    const bool fits = exchange->receivedBytes <= exchange->maxBodyBytes;
    if (*pieceBytes > 0) {
        if (fits) exchange->request.body.append(piece, *pieceBytes);
        *pieceBytes = 0;
        return exchange->receivedBytes <= kMaxDroppedBytes ? MHD_YES : MHD_NO;
    }
    return fits ? Send(connection, settings.handle(exchange->request)) : RefuseAsTooLarge(connection);
}

void Forget(void*, MHD_Connection*, void** slot, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*slot);
    *slot = nullptr;
}

/// No name needs an escape, and a resolved "%00" or "%2F" would hide part of a path from the checks.
std::size_t LeaveEscaped(void*, MHD_Connection*, char* text) {
    return std::strlen(text);
}

}  // namespace

HttpServer::HttpServer(Settings settings) : settings_(std::move(settings)) {
    const std::runtime_error failure(fmt::format("Cannot listen on {}:{}", settings_.host, settings_.port));
    const addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(settings_.host.c_str(), std::to_string(settings_.port).c_str(), &wanted, &found) != 0) {
        throw failure;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC |
                           (address->ai_family == AF_INET6 ? MHD_USE_DUAL_STACK : MHD_NO_FLAG);
    const unsigned perAddress = settings_.behindProxy ? 0 : settings_.connectionsPerAddress;
    // clang-format off
    daemon_ = MHD_start_daemon(flags, settings_.port, nullptr, nullptr, Serve, &settings_,
                               MHD_OPTION_SOCK_ADDR, address->ai_addr,
                               MHD_OPTION_THREAD_POOL_SIZE, settings_.threads > 1 ? settings_.threads : 0,
                               MHD_OPTION_CONNECTION_LIMIT, kMaxConnections,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress,
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                               MHD_OPTION_NOTIFY_COMPLETED, Forget, nullptr,
                               MHD_OPTION_UNESCAPE_CALLBACK, LeaveEscaped, nullptr,
                               MHD_OPTION_END);
    // clang-format on
    if (!daemon_) throw failure;
}

HttpServer::~HttpServer() {
    MHD_stop_daemon(daemon_);
}

std::uint16_t HttpServer::Port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace tw::service
