/*
 * Puts the cloud client in front of servers that answer badly and checks that each request still
 * ends, with a failure or with just the usable rows. Requests are queued with Read, worked on in
 * the background and answered only from Poll, on the caller's thread. Further tests cover the
 * secret kept for each server and the list of featured parks.
 */
#include "net/cloud/client.hpp"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/platform/game_data.hpp"
#include "net/cloud/device_secret.hpp"
#include "net/cloud/featured_parks.hpp"
#include "net/cloud/names.hpp"
#include "support/canned_server.hpp"
#include "support/child_process.hpp"
#include "support/fresh_device.hpp"

namespace tw::cloud {
namespace {

using namespace std::chrono_literals;

/// Asks several times at once over one connection, so that some requests have to queue.
std::vector<Page> ReadFrom(const std::string& address, std::chrono::milliseconds timeout = 8s,
                           const std::string& day = "20260401") {
    constexpr std::size_t kRequests = 3;
    Client client({.address = address, .http = {.timeout = timeout, .connections = 1}});
    std::vector<Page> pages;
    for (std::size_t i = 0; i < kRequests; ++i) {
        client.Read({table::kParkNew, day}, [&](const Page& page) { pages.push_back(page); });
    }
    // Waits for the work without delivering it, so the pages must still be empty and the client
    // busy.
    client.Wait();
    EXPECT_TRUE(pages.empty() && client.Busy()) << "Answers come from Poll only";
    while (client.Busy()) client.Poll();
    EXPECT_EQ(pages.size(), kRequests);
    return pages;
}

void ExpectAllFail(const std::vector<Page>& pages) {
    for (const Page& page : pages) EXPECT_FALSE(page.Ok());
}

TEST(CloudClient, EveryRequestToABrokenServerEndsInFailure) {
    using enum CannedServer::Then;
    // Promises 99 bytes and sends two; those two are a valid empty list, so only the length shows
    // that something is missing.
    const std::string cutShort = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n[]";
    const std::pair<std::string, CannedServer::Then> servers[] = {
        {"", HangUp},
        {"", Stall},
        {cutShort, HangUp},
        {cutShort, Stall},
        {"\x16\x03 rubbish\n", HangUp},
        {CannedServer::Ok("<html>"), HangUp},
        {CannedServer::Ok("{}"), HangUp},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 2\r\n\r\n[]", HangUp},
        {CannedServer::Ok("[]" + std::string(kMaxObjectBytes, ' ')), HangUp},
    };
    // Keeps the address of the last server, which is closed at the end of its turn, to try one
    // where nobody listens.
    std::string closedAddress;
    for (const auto& [reply, then] : servers) {
        SCOPED_TRACE(reply.substr(0, 80));
        const CannedServer server(reply, then);
        // A stalled server fails only by the timeout, so that is kept short; the others get a long
        // one and must fail by their reply.
        ExpectAllFail(ReadFrom(closedAddress = server.Address(), then == Stall ? 200ms : 8s));
    }
    ExpectAllFail(ReadFrom(closedAddress));
    ExpectAllFail(ReadFrom(""));
}

TEST(CloudClient, SkipsBadRowsAndSendsNoUnsafeName) {
    // Only the last row is an object with a whole number that fits: 7 is no object, 1.5 is no
    // whole number, and the third exceeds 64 signed bits.
    const CannedServer server(CannedServer::Ok(R"([7, {"a":1.5}, {"a":18446744073709551615}, {"a":-3}])"));
    EXPECT_THAT(ReadFrom(server.Address()).at(0).rows, testing::ElementsAre(Row{{"a", -3}}));
    // The server would answer these with a good row, so a failure means that the name itself was
    // refused.
    for (const char* name : {"..", "a/b", "a?b", ""}) ExpectAllFail(ReadFrom(server.Address(), 8s, name));
}

TEST(CloudClient, RefusesACertificateThatNobodyVouchesFor) {
    const TempDir folder;
    const std::string key = folder.Path("key"), certificate = folder.Path("certificate");
    // The certificate is signed by its own key and made out to the very address used, so it is the
    // missing trust that is refused.
    ASSERT_TRUE(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                              "/CN=127.0.0.1", "-keyout", key, "-out", certificate})
                    .Finish());
    // Port 0 lets the system pick a free one, which is then read from the server's output.
    ChildProcess server(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    EXPECT_THAT(ReadFrom("https://" + server.Await("ACCEPT ")).at(0).error,
                testing::HasSubstr("certificate"));
}

TEST(DeviceSecret, IsKeptPrivatelyAndDiffersForEachServer) {
    FreshDevice device;
    const std::string secret = DeviceSecret(Device::Current(), "https://a/../b:1");
    device.RestartDevice();
    // Letter case and a closing slash make no difference, while another port does. The restart in
    // between means that the secret has to come from storage.
    EXPECT_EQ(DeviceSecret(Device::Current(), "https://A/../b:1/"), secret);
    EXPECT_NE(DeviceSecret(Device::Current(), "https://a/../b:2"), secret);
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(device.dataFolder.Path("secrets"))) {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
    }
}

TEST(FeaturedParks, EachShippedOneHasItsFilesAndABadLineIsNamed) {
    for (const Row& park : ParseFeaturedParks(game_data::Read("operator/featured_parks.txt"))) {
        const std::string owner = park.Text("OwnerName");
        EXPECT_TRUE(IsJson(game_data::Read("operator/tw-json-pick/pjp_" + owner + ".json")));
        EXPECT_NO_THROW(game_data::Read("operator/tw-img-pick/pp_" + owner + ".jpg"));
    }
    // The bad entry is on the second line, and the message must say so, which means that the line
    // before it is counted.
    EXPECT_THAT([] { ParseFeaturedParks("#\n1|../x|A|1|1"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(":2:")));
}

}  // namespace
}  // namespace tw::cloud
