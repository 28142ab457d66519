#include "service/http/http_server.hpp"

#include <algorithm>
#include <atomic>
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

#include "net/bind_refusal.hpp"
#include "service/http/address_block.hpp"
#include "service/http/answer_shelf.hpp"
#include "service/http/body_budget.hpp"
#include "service/http/connection_watch.hpp"
#include "service/http/work_pool.hpp"

namespace tw::service {

using Clock = ConnectionWatch::Clock;

namespace {

/// Idle connections are closed sooner by the head's deadline; this catches a stalled answer.
constexpr unsigned kIdleSeconds = 15;
constexpr unsigned kMaxConnections = 4096;
/// Pieces of work of one block that may wait for the database or run at once.
constexpr unsigned kWorkPerBlock = 256;
/// Smaller answers go out from memory in one piece; larger ones are read out as the sender takes them,
/// which shows how far they have come.
constexpr std::size_t kLeastCountedAnswer = 64 << 10;
constexpr std::size_t kAnswerPiece = 32 << 10;
/// A body's share grows by at least this much at a time, and its bytes are kept in as much room.
constexpr std::size_t kBodyStep = 64 << 10;

}  // namespace

struct HttpServer::State {
    explicit State(Settings given)
        : settings(std::move(given)),
          watch(settings.behindProxy ? 0 : settings.connectionsPerBlock, kMaxConnections),
          budget(settings.bodyBytesInFlight, settings.bodyBytesInFlightPerBlock),
          shelf(settings.answerBytesInFlight, settings.answerBytesInFlightPerBlock,
                settings.smallAnswerBytes),
          workers(std::max(settings.threads, 4u), kWorkPerBlock),
          readers(std::max(settings.threads, 4u), kWorkPerBlock) {}

    /// A body or an answer has a grace from its start, and then must keep the pace for what came since.
    Clock::time_point DeadlineFor(Clock::time_point start, std::size_t bytes) const {
        return start + settings.bodyDeadline + std::chrono::seconds(bytes / settings.bytesPerSecond);
    }

    Settings settings;
    ConnectionWatch watch;
    BodyBudget budget;
    AnswerShelf shelf;
    WorkPool workers;
    WorkPool readers;
};

namespace {

/// What a request is waiting for.
enum class Stage {
    Head,        ///< Nothing yet: a request without a body is judged and served in one go, at its end.
    Consulting,  ///< The database judges the head of a request with a body.
    Receiving,   ///< The body arrives.
    Serving,     ///< The database answers.
};

/// What the work pool's threads and the server's own share; the pool may hold it past the answer.
struct Task {
    Request request;
    Admission admission;
    BodyBudget::Share share;
    Response response;
};

/// A request while its body arrives.
struct Exchange {
    std::shared_ptr<Task> task = std::make_shared<Task>();
    Stage stage = Stage::Head;
    bool refused = false;             ///< The answer went out early, and the rest of the body is not kept.
    std::optional<Response> refusal;  ///< For a request without a body, which keeps its connection.
    bool closes = false;              ///< Nothing after this request on its connection can be trusted.
    bool waits = false;               ///< It needs the database, so it is served by the work pool.
    bool isSuspended = false;         ///< Until the work pool's answer comes, the next call is for it.
    bool isCrowded = false;           ///< The body outgrew what its block may hold, and is not kept.
    std::atomic<bool> finished = false;
    Clock::time_point bodyStart;
    std::size_t came = 0;  ///< Of the body, kept or not.
    /// What the request has waited for the database so far, of the wait that it may have in all.
    Clock::duration waited{};
    Clock::time_point waitStart;
};

ConnectionWatch::Watched* WatchedOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionWatch::Watched*>(info->socket_context) : nullptr;
}

/// Sets the connection's next deadline.
void Expect(MHD_Connection* connection, Clock::time_point deadline) {
    if (ConnectionWatch::Watched* watched = WatchedOf(connection)) watched->Expect(deadline);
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

/// The body's length as the head gives it.
struct Declared {
    enum class Kind { Length, Unframed, Conflicting } kind = Kind::Length;
    std::size_t bytes = 0;
};

/// A length left to the body itself, as in chunks, is unframed. Lengths that disagree, or that are no
/// number, leave the end of the body in doubt, and with it where the next request begins.
Declared DeclaredBytes(MHD_Connection* connection) {
    if (!Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty()) return {Declared::Kind::Unframed};
    std::vector<std::string_view> lengths;
    const auto keep = [](void* target, MHD_ValueKind, const char* name, const char* value) {
        if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0)
            static_cast<std::vector<std::string_view>*>(target)->emplace_back(value ? value : "");
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, keep, &lengths);
    if (lengths.empty()) return {};
    const std::string_view declared = lengths.front();
    const bool isNumber =
        !declared.empty() && std::ranges::all_of(declared, [](char c) { return c >= '0' && c <= '9'; });
    if (!isNumber || std::ranges::any_of(lengths, [&](std::string_view other) { return other != declared; }))
        return {Declared::Kind::Conflicting};
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), bytes);
    return {.bytes = error == std::errc::result_out_of_range ? SIZE_MAX : bytes};
}

/// An answer being read out, which keeps its connection to the pace of what has gone.
struct Outgoing {
    AnswerShelf::Held held;
    const HttpServer::State* state;
    ConnectionWatch::Watched* watched;
    Clock::time_point start;
};

ssize_t ReadOut(void* context, std::uint64_t at, char* into, std::size_t room) {
    auto& outgoing = *static_cast<Outgoing*>(context);
    const std::string_view bytes = outgoing.held.Bytes();
    if (at >= bytes.size()) return MHD_CONTENT_READER_END_OF_STREAM;
    const std::size_t count = std::min(room, bytes.size() - at);
    std::memcpy(into, bytes.data() + at, count);
    if (outgoing.watched) outgoing.watched->Expect(outgoing.state->DeadlineFor(outgoing.start, at + count));
    return static_cast<ssize_t>(count);
}

MHD_Response* Reply(const HttpServer::State& state, MHD_Connection* connection, AnswerShelf::Held held) {
    const std::string_view bytes = held.Bytes();
    if (bytes.size() < kLeastCountedAnswer) {
        auto* kept = new AnswerShelf::Held(std::move(held));
        MHD_Response* reply = MHD_create_response_from_buffer_with_free_callback_cls(
            bytes.size(), const_cast<char*>(bytes.data()),
            [](void* sent) { delete static_cast<AnswerShelf::Held*>(sent); }, kept);
        if (!reply) delete kept;
        return reply;
    }
    auto* outgoing = new Outgoing{std::move(held), &state, WatchedOf(connection), Clock::now()};
    MHD_Response* reply =
        MHD_create_response_from_callback(bytes.size(), kAnswerPiece, ReadOut, outgoing,
                                          [](void* sent) { delete static_cast<Outgoing*>(sent); });
    if (!reply) delete outgoing;
    return reply;
}

Response Busy() {
    return {Status::Unavailable, "The server is busy; try again soon"};
}

MHD_Result Send(HttpServer::State& state, MHD_Connection* connection, const Exchange& exchange,
                Response response) {
    const std::string block = AddressBlock(exchange.task->request.peer);
    AnswerShelf::Held held = response.status == Status::Ok
                                 ? state.shelf.Shelve(block, std::move(response.body))
                                 : state.shelf.ShelveRefusal(block, std::move(response.body));
    if (!held) {
        response = Busy();
        held = state.shelf.ShelveRefusal(block, std::move(response.body));
    }
    const std::size_t bytes = held.Bytes().size();
    Expect(connection, state.DeadlineFor(Clock::now(), bytes < kLeastCountedAnswer ? bytes : 0));
    MHD_Response* reply = Reply(state, connection, std::move(held));
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType);
    MHD_add_response_header(reply, "X-Content-Type-Options", "nosniff");
    if (exchange.closes) MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    MHD_destroy_response(reply);
    return queued;
}

/// Answers from the head alone. Whatever of the body still comes is dropped, and not waited for long.
MHD_Result Refuse(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange,
                  Response response) {
    if (exchange.task->request.declaredBytes == 0) {
        // An answer queued this early would close the connection, with the requests that follow on it.
        exchange.refusal = std::move(response);
        return MHD_YES;
    }
    exchange.refused = true;
    return Send(state, connection, exchange, std::move(response));
}

Response Late() {
    return {Status::Unavailable, "The service cannot reach its data"};
}

/// Hands work to the pool and holds the connection until it is done, or its time is up.
MHD_Result AwaitWork(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange, Stage stage,
                     std::function<void()> work) {
    exchange.stage = stage;
    exchange.waitStart = Clock::now();
    const Clock::duration left = std::max(Clock::duration{}, state.settings.databaseWait - exchange.waited);
    MHD_suspend_connection(connection);
    const bool taken = (exchange.task->admission.onlyReads ? state.readers : state.workers)
                           .Submit(AddressBlock(exchange.task->request.peer), exchange.waitStart + left,
                                   std::move(work), [connection, &exchange](bool finished) {
                                       exchange.finished = finished;
                                       exchange.isSuspended = true;
                                       MHD_resume_connection(connection);
                                   });
    if (!taken) {
        exchange.finished = false;
        exchange.isSuspended = true;
        MHD_resume_connection(connection);
    }
    return MHD_YES;
}

/// A request whose body is about to come: its declared length against the admission's bound and the
/// bodies' budget.
MHD_Result Receive(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange) {
    Task& task = *exchange.task;
    if (task.admission.refusal) return Refuse(state, connection, exchange, *task.admission.refusal);
    const std::size_t declared = task.request.declaredBytes;
    if (declared > task.admission.maxBodyBytes) {
        return Refuse(state, connection, exchange, {Status::TooLarge, "The body is too large"});
    }
    exchange.stage = Stage::Receiving;
    if (declared == 0) return MHD_YES;
    // The share grows with what comes, so a head that sends nothing holds nothing.
    task.share = state.budget.Open(AddressBlock(task.request.peer));
    exchange.bodyStart = Clock::now();
    Expect(connection, state.DeadlineFor(exchange.bodyStart, 0));
    return MHD_YES;
}

/// The credential, the route and the declared length are judged before the body is read.
MHD_Result Begin(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange) {
    Task& task = *exchange.task;
    Request& request = task.request;
    const Declared declared = DeclaredBytes(connection);
    if (declared.kind == Declared::Kind::Conflicting) {
        exchange.closes = true;
        return Refuse(state, connection, exchange, {Status::BadRequest, "The body's length is in doubt"});
    }
    if (declared.kind == Declared::Kind::Unframed) {
        request.declaredBytes = SIZE_MAX;
        return Refuse(state, connection, exchange, {Status::LengthRequired, "A body needs a Content-Length"});
    }
    request.declaredBytes = declared.bytes;
    task.admission = state.settings.admit(request);
    if (task.admission.refusal) return Refuse(state, connection, exchange, *task.admission.refusal);
    if (declared.bytes > task.admission.maxBodyBytes) {
        return Refuse(state, connection, exchange, {Status::TooLarge, "The body is too large"});
    }
    exchange.waits = static_cast<bool>(task.admission.consult);
    // A request without a body is judged with its answer, at its end.
    if (!exchange.waits || declared.bytes == 0 || task.admission.isJudged) {
        return Receive(state, connection, exchange);
    }
    return AwaitWork(state, connection, exchange, Stage::Consulting,
                     [task = exchange.task] { task->admission = task->admission.consult(); });
}

/// The request is in: it is answered here, or by the pool when it needs the database.
MHD_Result Answer(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange) {
    if (exchange.refused) return MHD_YES;
    if (exchange.refusal) return Send(state, connection, exchange, std::move(*exchange.refusal));
    if (exchange.isCrowded) return Send(state, connection, exchange, Busy());
    Task& task = *exchange.task;
    if (!exchange.waits) {
        Response response = task.admission.serve(task.request);
        task.request.body = std::string();
        task.share = {};
        return Send(state, connection, exchange, std::move(response));
    }
    Expect(connection, Clock::time_point::max());
    const bool isJudged =
        task.admission.isJudged || (exchange.stage == Stage::Receiving && task.request.declaredBytes > 0);
    return AwaitWork(state, connection, exchange, Stage::Serving, [task = exchange.task, isJudged] {
        if (!isJudged) task->admission = task->admission.consult();
        const Admission& admission = task->admission;
        task->response = admission.refusal ? *admission.refusal : admission.serve(task->request);
        task->request.body = std::string();
        task->share = {};
    });
}

/// The pool's answer has come, or its time is up.
MHD_Result Resume(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange) {
    exchange.isSuspended = false;
    exchange.waited += Clock::now() - exchange.waitStart;
    if (exchange.stage == Stage::Serving) {
        return Send(state, connection, exchange,
                    exchange.finished ? std::move(exchange.task->response) : Late());
    }
    if (!exchange.finished) return Refuse(state, connection, exchange, Late());
    return Receive(state, connection, exchange);
}

/// A piece of the body, within the share of its block, which grows with it. A body that the share cannot
/// hold is answered with 503 at once, and nothing more of it is kept.
MHD_Result Take(HttpServer::State& state, MHD_Connection* connection, Exchange& exchange,
                std::string_view piece) {
    Task& task = *exchange.task;
    Request& request = task.request;
    if (exchange.refused) return MHD_YES;
    exchange.came += piece.size();
    // What came counts, not what was declared: a body that stops moving loses its place.
    Expect(connection, state.DeadlineFor(exchange.bodyStart, exchange.came));
    if (exchange.isCrowded) return MHD_YES;
    piece = piece.substr(0, request.declaredBytes - request.body.size());
    const std::size_t wanted = request.body.size() + piece.size();
    if (wanted > task.share.Bytes()) {
        const std::size_t step = std::min(std::max(wanted - task.share.Bytes(), kBodyStep),
                                          request.declaredBytes - task.share.Bytes());
        if (!task.share.Grow(step)) {
            request.body = std::string();
            task.share = {};
            exchange.isCrowded = true;
            exchange.closes = true;
            // Should the answer not go out before the end of the body, it goes out there.
            if (Send(state, connection, exchange, Busy()) == MHD_YES) exchange.refused = true;
            return MHD_YES;
        }
        request.body.reserve(task.share.Bytes());
    }
    request.body.append(piece);
    return MHD_YES;
}

/// Called once for a request's head, then for each piece of its body, then once more to answer; and
/// once more after each wait for the pool.
MHD_Result Serve(void* context, MHD_Connection* connection, const char* url, const char* method, const char*,
                 const char* piece, std::size_t* pieceBytes, void** slot) {
    auto& state = *static_cast<HttpServer::State*>(context);
    auto* exchange = static_cast<Exchange*>(*slot);
    if (!exchange) {
        *slot = exchange = new Exchange;
        exchange->task->request = ReadHead(connection, url, method, state.settings.behindProxy);
        return Begin(state, connection, *exchange);
    }
    if (exchange->isSuspended) return Resume(state, connection, *exchange);
    if (*pieceBytes > 0) {
        const std::size_t bytes = *pieceBytes;
        *pieceBytes = 0;
        return Take(state, connection, *exchange, std::string_view(piece, bytes));
    }
    return Answer(state, connection, *exchange);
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
    const auto failure = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("Cannot listen on {}:{}{}{}", given.host, given.port,
                                              reason.empty() ? "" : ": ", reason));
    };
    const addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int fault =
            getaddrinfo(given.host.c_str(), std::to_string(given.port).c_str(), &wanted, &found)) {
        throw failure(gai_strerror(fault));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME |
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
    if (!daemon_) throw failure(net::BindRefusal(address->ai_addr, address->ai_addrlen, SOCK_STREAM));
}

HttpServer::~HttpServer() {
    // Every connection that waits for the pool is answered, as none may be held when the daemon stops.
    state_->workers.Stop();
    state_->readers.Stop();
    MHD_stop_daemon(daemon_);
}

std::uint16_t HttpServer::Port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace tw::service
