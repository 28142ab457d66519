/*
 * Provides sample rows for parks and visits, and a player who turns the callback-driven cloud
 * client into plain blocking calls. Each call starts one request, drives the client until it is
 * idle, and returns what the callback received. The rows share the same wear and trick strings, so
 * tests vary just the owner, visitor, stamp and count.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/text.hpp"
#include "net/cloud/client.hpp"
#include "net/cloud/names.hpp"

namespace tw {

inline const std::string kAnn = "annannann0aaaaaaaaaaaaaaaaaaaaaa";
inline const std::string kBob = "bobbobbob0bbbbbbbbbbbbbbbbbbbbbb";
// The length is given because the literal holds a zero byte, at which it would otherwise be cut to
// three bytes.
inline const std::string kSomeJpeg = std::string("\xFF\xD8\xFF\0\x01", 5);
inline const std::string kSomeWear = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,1";
inline const std::string kSomeTricks = text::Join(std::vector<int>(cloud::kTrickValues, 1), ",");

/// 2026-04-01 12:00:00 as a time stamp.
inline constexpr std::int64_t kNoon = 20260401120000000;

inline cloud::Row ParkRow(const std::string& owner, std::int64_t stamp, int work = 0) {
    // The day is the first eight digits of the stamp: 20260401120000000 gives "20260401".
    return {{"Day", std::to_string(stamp).substr(0, 8)},
            {"ReleaseDate", stamp},
            {"OwnerName", owner},
            {"OwnerDisplayName", "SOMEONE"},
            {"OwnerWear", kSomeWear},
            {"OwnerTrick", kSomeTricks},
            {"WorkAmount", work}};
}

inline cloud::Row VisitRow(const std::string& owner, const std::string& visitor, std::int64_t stamp,
                           int ex = 1) {
    return {{"OwnerName", owner},
            {"VisitDate", stamp},
            {"VisitorName", visitor},
            {"VisitorWear", kSomeWear},
            {"VisitorTrick", kSomeTricks},
            {"VisitorParkOpen", "False"},
            {"Ex", ex}};
}

/// A player without a game: the real client, waiting for each answer.
class CloudPlayer {
public:
    using Answer = cloud::Client::Answer;

    // The secret is the id twice, and the credential puts the id and a dot before it: "ab" gives
    // "abab" and "ab.abab".
    CloudPlayer(const std::string& address, const std::string& userId)
        : credential(userId + "." + userId + userId),
          client({.address = address, .secret = userId + userId}) {
        client.Identify(userId);
        Settle();
    }

    Answer Put(std::string_view table, const cloud::Row& row) {
        return Await<Answer>([&](auto done) { client.PutRow(table, row, done); });
    }
    Answer Update(std::string_view table, const cloud::Row& row) {
        return Await<Answer>([&](auto done) { client.UpdateRow(table, row, done); });
    }
    cloud::Page Read(const cloud::Query& query) {
        return Await<cloud::Page>([&](auto done) { client.Read(query, done); });
    }
    cloud::Page Scan(std::string_view table) {
        return Await<cloud::Page>([&](auto done) { client.Scan(table, done); });
    }
    Answer Upload(std::string_view bucket, const std::string& name, const std::string& bytes) {
        return Await<Answer>([&](auto done) { client.PutObject(bucket, name, bytes, done); });
    }
    Answer Download(std::string_view bucket, const std::string& name) {
        return Await<Answer>([&](auto done) { client.GetObject(bucket, name, done); });
    }

    // Returns once the client has nothing outstanding, which includes requests that a test started
    // on `client` itself.
    void Settle() {
        while (client.Busy()) {
            client.Wait();
            client.Poll();
        }
    }

    const std::string credential;
    cloud::Client client;

private:
    // The callback writes to a local by reference, so Settle() must run before the return. If the
    // callback is never called, the result is a default-constructed one.
    template <class Result, class Start>
    Result Await(Start start) {
        Result result;
        start([&](const Result& answer) { result = answer; });
        Settle();
        return result;
    }
};

}  // namespace tw
