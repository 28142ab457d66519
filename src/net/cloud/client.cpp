#include "net/cloud/client.hpp"

#include <fmt/core.h>

#include "net/cloud/names.hpp"

namespace tw::cloud {
namespace {

Client::Done AsPage(Client::PageDone done) {
    return [done = std::move(done)](const Client::Answer& answer) {
        if (!done) return;
        if (!answer.Ok()) return done({.error = answer.error});
        std::optional<std::vector<Row>> rows = DecodeRows(answer.body);
        done(rows ? Page{.rows = std::move(*rows)} : Page{.error = "The answer is not a page of rows"});
    };
}

/// A captive portal says "200 OK" to anything; only the service's own answer means that a write is done.
Client::Done AsAcknowledgement(Client::Done done) {
    constexpr int kNoContent = 204;
    return [done = std::move(done)](const Client::Answer& answer) {
        if (!done) return;
        if (!answer.Ok() || answer.status == kNoContent) return done(answer);
        done({.status = answer.status, .error = "The write was not acknowledged"});
    };
}

}  // namespace

struct Client::Call {
    std::string method;
    std::vector<std::string_view> path;
    std::string parameters;
    std::string body;
};

Client::Client(Settings settings) : settings_(std::move(settings)), http_(settings_.http) {
    settings_.address = BaseUrl(settings_.address);
}

void Client::Identify(const std::string& userId, Done done) {
    userId_ = IsUserId(userId) ? userId : std::string();
    Send({.method = "PUT", .path = {"identity"}}, std::move(done));
}

void Client::GetUtcTime(Done done) {
    Send({.method = "POST", .path = {"functions", "getUtcTime"}}, std::move(done));
}

void Client::PutRow(std::string_view table, const Row& row, Done done) {
    Send({.method = "PUT", .path = {"tables", table}, .body = EncodeRow(row)}, std::move(done));
}

void Client::UpdateRow(std::string_view table, const Row& changes, Done done) {
    Send({.method = "PATCH", .path = {"tables", table}, .body = EncodeRow(changes)}, std::move(done));
}

void Client::Read(const Query& query, PageDone done) {
    std::string parameters = fmt::format("?limit={}", query.limit);
    if (query.after) parameters += fmt::format("&after={}", *query.after);
    if (query.isOldestFirst) parameters += "&order=oldest";
    Send({.method = "GET", .path = {"tables", query.table, query.hashKey}, .parameters = parameters},
         AsPage(std::move(done)));
}

void Client::Scan(std::string_view table, PageDone done) {
    Send({.method = "GET", .path = {"tables", table}}, AsPage(std::move(done)));
}

void Client::GetObject(std::string_view bucket, std::string_view name, Done done) {
    Send({.method = "GET", .path = {"objects", bucket, name}}, std::move(done));
}

void Client::PutObject(std::string_view bucket, std::string_view name, std::string bytes, Done done) {
    Send({.method = "PUT", .path = {"objects", bucket, name}, .body = std::move(bytes)}, std::move(done));
}

void Client::Send(Call call, Done done) {
    if (!isReachable_ || settings_.address.empty()) {
        return http_.Fail("The network is unreachable", std::move(done));
    }
    std::string url = settings_.address;
    for (const std::string_view name : call.path) {
        if (!IsSafeName(name)) return http_.Fail("A name in the request is malformed", std::move(done));
        url.append("/").append(name);
    }
    if (call.method == "PUT" || call.method == "PATCH") done = AsAcknowledgement(std::move(done));
    http_.Send({.method = call.method,
                .url = url + call.parameters,
                .bearer = userId_.empty() ? std::string() : userId_ + "." + settings_.secret,
                .body = std::move(call.body)},
               std::move(done));
}

}  // namespace tw::cloud
