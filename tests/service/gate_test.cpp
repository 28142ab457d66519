#include "service/api/gate.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "net/cloud/names.hpp"
#include "service/storage/database.hpp"
#include "service/storage/storage.hpp"
#include "support/temp_dir.hpp"

namespace tw::service {
namespace {

std::string Id(int i) {
    return fmt::format("g{:09}{:x<22}", i, "");
}

Request Write(const std::string& userId, char secret) {
    return {.method = "PUT", .bearer = userId + "." + std::string(40, secret), .peer = "10.0.0.1"};
}

class GateTest : public testing::Test {
protected:
    TempDir folder;
    Storage storage{OpenSqlite(folder.Path("gate.sqlite"))};
    Gate gate{storage, "", Rates::Unbounded()};
};

TEST_F(GateTest, ARememberedProofSpeaksOnlyForTheWholeIdThatShowedIt) {
    const std::string player = Id(0);
    gate.Admit(Write(player, 's'), 0);
    EXPECT_TRUE(gate.AdmitRemembered(Write(player, 's'), 0));
    // The same first ten characters, or the same id with another secret, prove nothing.
    const std::string alike = player.substr(0, 10) + std::string(player.size() - 10, 'y');
    EXPECT_FALSE(gate.AdmitRemembered(Write(alike, 's'), 0));
    EXPECT_FALSE(gate.AdmitRemembered(Write(player, 't'), 0));
    EXPECT_THROW(gate.Admit(Write(alike, 's'), 0), Refusal);
}

TEST_F(GateTest, NamingTheIdsOfOthersPushesOutNoPlayersRememberedProof) {
    const std::string player = Id(0);
    gate.Admit(Write(player, 's'), 0);
    // Ids are no secret: a stranger names more of them than are remembered, without their secrets.
    constexpr int kOthers = 140'000;
    storage.Together([&] {
        for (int i = 1; i <= kOthers; ++i) storage.Claim(cloud::ShortId(Id(i)), fmt::format("{:064x}", i), 0);
    });
    for (int i = 1; i <= kOthers; ++i) {
        ASSERT_FALSE(gate.Known({.method = "GET", .bearer = Id(i) + "." + std::string(40, 'x')}));
    }
    EXPECT_TRUE(gate.AdmitRemembered(Write(player, 's'), 0));
}

}  // namespace
}  // namespace tw::service
