#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tw::service {

enum class Status {
    Ok = 200,
    Done = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    TooManyRequests = 429,
    Unavailable = 503,
};

struct Request {
    std::string method;
    std::vector<std::string> path;  ///< As it was sent: escapes are not resolved.
    std::map<std::string, std::string> parameters;
    std::string bearer;
    std::string peer;               ///< The sender's address, without the port.
    std::size_t declaredBytes = 0;  ///< The body's length as the head gives it, known before the body.
    std::string body;
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    const char* contentType = "text/plain";
};

/// What a request's head decides, before a byte of its body is read.
struct Admission {
    std::optional<Response> refusal;  ///< Answered at once, and the body is never read.
    std::size_t maxBodyBytes = 0;
    /// Set when the rest of the judgement needs the database: it gives the admission that counts, then
    /// serves the request, both on threads that may wait. It must not throw. Without it, `serve` answers
    /// at once, on the thread that reads the request, and must not wait for anything.
    std::function<Admission()> consult;
    /// Answers the whole request. It must not throw.
    std::function<Response(const Request&)> serve;
    /// With `consult`: the head is judged already, so `consult` need not run, and only `serve` waits.
    bool isJudged = false;
    /// Its work only reads, and never waits for a writer: it runs on threads of its own, which no write
    /// that waits can take, and where each block takes its turn as with any other work.
    bool onlyReads = false;
};

/// Thrown to answer a request with a 4xx status. The reason never repeats the request's own text.
struct Refusal {
    Status status;
    std::string reason;
};

inline void Require(bool condition, Status status, const char* reason) {
    if (!condition) throw Refusal{status, reason};
}

}  // namespace tw::service
