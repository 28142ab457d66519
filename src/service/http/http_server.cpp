#include "service/http/http_server.hpp"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ranges>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include "service/http/address_block.hpp"
#include "service/http/body_budget.hpp"
#include "service/http/connection_watch.hpp"

namespace tw::service {

using Clock = ConnectionWatch::Clock;

namespace {

/// Idle connections are closed sooner by the head's deadline; this catches a stalled answer.
constexpr unsigned kIdleSeconds = 15;
constexpr unsigned kMaxConnections = 4096;

}  // namespace

struct HttpServer::State {
    explicit State(Settings given)
        : settings(std::move(given)),
          watch(settings.behindProxy ? 0 : settings.connectionsPerBlock, kMaxConnections),
          budget(settings.bodyBytesInFlight, settings.bodyBytesInFlightPerBlock) {}

    /// For a body or an answer of this many bytes.
    Clock::time_point DeadlineFor(std::size_t bytes) const {
        return Clock::now() + settings.bodyDeadline + std::chrono::seconds(bytes / settings.bytesPerSecond);
    }

    Settings settings;
    ConnectionWatch watch;
    BodyBudget budget;
};

namespace {

/// A request while its body arrives.
struct Exchange {
    Request request;
    Admission admission;
    BodyBudget::Share share;
    bool refused = false;             ///< The answer went out with the head, and the body is not kept.
    std::optional<Response> refusal;  ///< For a request without a body, which keeps its connection.
};

/// Sets the connection's next deadline.
void Expect(MHD_Connection* connection, Clock::time_point deadline) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info && info->socket_context)
        static_cast<ConnectionWatch::Watched*>(info->socket_context)->Expect(deadline);
}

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

std::string TextOf(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

std::string PeerOf(MHD_Connection* connection) {
    return TextOf(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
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

/// Nothing when the length is left to the body itself, as in chunks.
std::optional<std::size_t> DeclaredBytes(MHD_Connection* connection) {
    if (!Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty()) return std::nullopt;
    const std::string_view declared = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), bytes);
    if (error == std::errc::result_out_of_range) return SIZE_MAX;
    return bytes;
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

/// Answers from the head alone. Whatever of the body still comes is dropped, and not waited for long.
MHD_Result Refuse(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange,
                  Response response) {
    if (exchange.request.declaredBytes == 0) {
        // An answer queued this early would close the connection, with the requests that follow on it.
        exchange.refusal = std::move(response);
        return MHD_YES;
    }
    exchange.refused = true;
    Expect(connection, state.DeadlineFor(0));
    return Send(connection, std::move(response));
}

/// The credential, the route and the declared length are judged before the body is read.
MHD_Result Begin(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange) {
    Request& request = exchange.request;
    const std::optional<std::size_t> declared = DeclaredBytes(connection);
    if (!declared) {
        request.declaredBytes = SIZE_MAX;
        return Refuse(state, connection, exchange, {Status::LengthRequired, "A body needs a Content-Length"});
    }
    request.declaredBytes = *declared;
    exchange.admission = state.settings.admit(request);
    if (exchange.admission.refusal) return Refuse(state, connection, exchange, *exchange.admission.refusal);
    if (*declared > exchange.admission.maxBodyBytes) {
        return Refuse(state, connection, exchange, {Status::TooLarge, "The body is too large"});
    }
    if (*declared == 0) return MHD_YES;
    exchange.share = state.budget.Take(AddressBlock(request.peer), *declared);
    if (!exchange.share) {
        return Refuse(state, connection, exchange,
                      {Status::Unavailable, "The server is busy; try again soon"});
    }
    request.body.reserve(*declared);
    Expect(connection, state.DeadlineFor(*declared));
    return MHD_YES;
}

/// Called once for a request's head, then for each piece of its body, then once more to answer.
MHD_Result Serve(void* context, MHD_Connection* connection, const char* url, const char* method, const char*,
                 const char* piece, std::size_t* pieceBytes, void** slot) {
    auto& state = *static_cast<HttpServer::State*>(context);
    auto* exchange = static_cast<Exchange*>(*slot);
    if (!exchange) {
        *slot = exchange =
            new Exchange{.request = ReadHead(connection, url, method, state.settings.behindProxy)};
        return Begin(state, connection, *exchange);
    }
    if (*pieceBytes > 0) {
        std::string& body = exchange->request.body;
        const std::size_t room = exchange->request.declaredBytes - body.size();
        if (!exchange->refused) body.append(piece, std::min(*pieceBytes, room));
        *pieceBytes = 0;
        return MHD_YES;
    }
    if (exchange->refused) return MHD_YES;
    Expect(connection, Clock::time_point::max());
    Response response =
        exchange->refusal ? std::move(*exchange->refusal) : exchange->admission.serve(exchange->request);
    exchange->request.body = std::string();
    exchange->share = {};
    Expect(connection, state.DeadlineFor(response.body.size()));
    return Send(connection, std::move(response));
}

/// The next request on the connection has the head's deadline, counted from now.
void Forget(void* context, MHD_Connection* connection, void** slot, MHD_RequestTerminationCode) {
    auto& state = *static_cast<HttpServer::State*>(context);
    Expect(connection, Clock::now() + state.settings.headDeadline);
    delete static_cast<Exchange*>(*slot);
    *slot = nullptr;
}

void Watch(void* context, MHD_Connection* connection, void** watched, MHD_ConnectionNotificationCode change) {
    auto& state = *static_cast<HttpServer::State*>(context);
    if (change == MHD_CONNECTION_NOTIFY_CLOSED) {
        if (*watched) state.watch.Closed(static_cast<ConnectionWatch::Watched*>(*watched));
        return;
    }
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    *watched = state.watch.Opened(socket, AddressBlock(PeerOf(connection)),
                                  Clock::now() + state.settings.headDeadline);
}

/// Turns a connection away before anything is made for it.
MHD_Result AcceptIfBlockHasRoom(void* context, const sockaddr* address, socklen_t) {
    const auto& state = *static_cast<HttpServer::State*>(context);
    return state.watch.HasRoom(AddressBlock(TextOf(address))) ? MHD_YES : MHD_NO;
}

/// No name needs an escape, and a resolved "%00" or "%2F" would hide part of a path from the checks.
std::size_t LeaveEscaped(void*, MHD_Connection*, char* text) {
    return std::strlen(text);
}

}  // namespace

HttpServer::HttpServer(Settings settings) : state_(std::make_unique<State>(std::move(settings))) {
    const Settings& given = state_->settings;
    const std::runtime_error failure(fmt::format("Cannot listen on {}:{}", given.host, given.port));
    const addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(given.host.c_str(), std::to_string(given.port).c_str(), &wanted, &found) != 0) {
        throw failure;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC |
                           (address->ai_family == AF_INET6 ? MHD_USE_DUAL_STACK : MHD_NO_FLAG);
    const unsigned perAddress = given.behindProxy ? 0 : given.connectionsPerAddress;
    const bool boundByBlock = !given.behindProxy && given.connectionsPerBlock > 0;
    // clang-format off
    daemon_ = MHD_start_daemon(flags, given.port,
                               boundByBlock ? AcceptIfBlockHasRoom : nullptr, state_.get(),
                               Serve, state_.get(),
                               MHD_OPTION_SOCK_ADDR, address->ai_addr,
                               MHD_OPTION_THREAD_POOL_SIZE, given.threads > 1 ? given.threads : 0,
                               MHD_OPTION_CONNECTION_LIMIT, kMaxConnections,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress,
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                               MHD_OPTION_NOTIFY_COMPLETED, Forget, state_.get(),
                               MHD_OPTION_NOTIFY_CONNECTION, Watch, state_.get(),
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
