#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/cloud/http_client.hpp"
#include "net/cloud/row.hpp"

namespace tw::cloud {

/// A page of one table's rows that share a hash key, the largest range key first, or the smallest.
struct Query {
    std::string_view table;
    std::string hashKey;
    int limit = 100;
    std::optional<std::int64_t> after;  ///< Only rows whose range key is greater.
    /// The page nearest `after` instead: read on from its last row, one pages through all that follow.
    bool isOldestFirst = false;
};

struct Page {
    std::vector<Row> rows;
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// The game's end of the service: time, identity, tables and objects. Every request returns at
/// once and is answered exactly once, from Poll, within the time-out. `done` may be empty.
class Client {
public:
    using Answer = HttpAnswer;
    using Done = HttpClient::Done;
    using PageDone = std::function<void(const Page&)>;

    struct Settings {
        /// "HOST:PORT", or an http or https address. Without one the network is unreachable.
        std::string address;
        /// What this device proves its user id with: see DeviceSecret.
        std::string secret;
        HttpClient::Settings http;
    };

    explicit Client(Settings settings);

    /// Acts as this player from now on, and claims the id if the service has not seen it yet.
    void Identify(const std::string& userId, Done done = {});

    /// The answer's body is the payload of the function "getUtcTime".
    void GetUtcTime(Done done);

    /// Replaces the whole row that has the same key.
    void PutRow(std::string_view table, const Row& row, Done done);
    /// Sets some attributes of a row that exists; `changes` includes its key.
    void UpdateRow(std::string_view table, const Row& changes, Done done);
    void Read(const Query& query, PageDone done);
    /// The first page of all the rows that this player may see.
    void Scan(std::string_view table, PageDone done);

    void GetObject(std::string_view bucket, std::string_view name, Done done);
    void PutObject(std::string_view bucket, std::string_view name, std::string bytes, Done done);

    /// While it is false, new requests fail without being sent.
    void SetReachable(bool isReachable) { isReachable_ = isReachable; }

    /// Once a frame.
    void Poll() { http_.Poll(); }
    /// Whether an answer is outstanding.
    bool Busy() const { return http_.Busy(); }
    /// Blocks until the next Poll has every answer: for programs that hold game time still meanwhile.
    void Wait() { http_.Wait(settings_.http.timeout); }
    /// Gives the last writes a moment to leave before the program ends.
    void Wait(std::chrono::milliseconds atMost) { http_.Wait(atMost); }

private:
    struct Call;
    void Send(Call call, Done done);

    Settings settings_;
    HttpClient http_;
    std::string userId_;
    bool isReachable_ = true;
};

}  // namespace tw::cloud
