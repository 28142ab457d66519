// The operator's commands of tarnwick-server, run as an operator runs them, beside a real server.

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/files.hpp"
#include "net/cloud/names.hpp"
#include "support/cloud_player.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using testing::HasSubstr;

/// What a command said first, and whether it succeeded.
struct Said {
    // Stays false until RunProgram stores what Finish returned, so a Said that was not filled in
    // counts as a failure.
    bool ok = false;
    std::string line;
};

// Runs a command to its end and keeps its first line, since a wait for an empty text is met by
// whatever line comes first. A command that ends without a word makes the wait throw; the line
// then stays empty.
Said RunProgram(const std::vector<std::string>& command) {
    ChildProcess program(command);
    Said said;
    try {
        said.line = program.Await("");
    } catch (const std::runtime_error&) {
        // It said nothing.
    }
    // Asked for whether or not a line came, since silence is no failure: the backup by pg_dump
    // counts as good just when it succeeds and says nothing.
    said.ok = program.Finish();
    return said;
}

Said Server(const std::vector<std::string>& arguments) {
    return RunProgram(ServerCommand(arguments));
}

class OperatorCommandsTest : public testing::TestWithParam<std::string> {
protected:
    // The optional is filled for the one engine only. Whether it holds a value is what the other
    // methods and the tests go by to tell the engines apart.
    OperatorCommandsTest() {
        if (GetParam() == "Postgres") postgres.emplace();
    }

    // Gives exactly two words, an option and its value, for either engine. StartServer takes them
    // by index, so a third word would be lost there.
    std::vector<std::string> Storage() const {
        return postgres ? std::vector<std::string>{"--database", postgres->Url()}
                        : std::vector<std::string>{"--data", folder.Path("data")};
    }

    // Puts the storage option before the command's own words, so that the command works on the
    // same data as the server from StartServer.
    Said Command(std::vector<std::string> words) const {
        std::vector<std::string> arguments = Storage();
        arguments.insert(arguments.end(), words.begin(), words.end());
        return Server(arguments);
    }

    ServerProcess StartServer() const { return {Storage()[0], Storage()[1]}; }

    /// Copies the database as the operator's notes say, and starts a server on the copy.
    ServerProcess BackUpAndRestore(const std::function<void()>& meanwhile) {
        // The flag alone is read while the thread runs, hence the atomic. The plain Said beside it
        // is written by the thread and must not be read before the join.
        std::atomic<bool> done = false;
        Said backup;
        std::jthread backingUp([&] {
            if (postgres) {
                const std::string dump = folder.Path("tarnwick.dump");
                // pg_restore reads the custom format but not a plain SQL dump. The rows of
                // unlogged tables are left out, though the tables themselves are still created by
                // the restore.
                backup = RunProgram({ThrowawayPostgres::Program("pg_dump"), "--format=custom",
                                     "--no-unlogged-table-data", "--file", dump, postgres->Url()});
                // It says nothing when all is well.
                backup.ok = backup.ok && backup.line.empty();
            } else {
                backup = Command({"backup", folder.Path("copy")});
            }
            done = true;
        });
        while (!done) meanwhile();
        backingUp.join();
        EXPECT_TRUE(backup.ok) << backup.line;
        // The copy made by the backup command is itself a data folder, so a server can be started
        // on it without a restore.
        if (!postgres) return {"--data", folder.Path("copy")};
        // pg_restore fills a database that exists already, so an empty one is created first, in
        // the same PostgreSQL and beside the original.
        EXPECT_TRUE(ChildProcess({ThrowawayPostgres::Program("createdb"), "--host", postgres->SocketFolder(),
                                  "--username", "tarnwick", "restored"})
                        .Finish());
        // Without --exit-on-error pg_restore would go on after a failed statement, and a server
        // might then start on half a copy.
        const Said restore =
            RunProgram({ThrowawayPostgres::Program("pg_restore"), "--exit-on-error", "--dbname",
                        postgres->Url("restored"), folder.Path("tarnwick.dump")});
        EXPECT_TRUE(restore.ok) << restore.line;
        return {"--database", postgres->Url("restored")};
    }

    TempDir folder;
    std::optional<ThrowawayPostgres> postgres;
};

// The parameter serves twice: the fixture's constructor compares it with "Postgres", and it
// becomes the suffix of the test's name, which may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Engines, OperatorCommandsTest, testing::Values("Sqlite", "Postgres"),
                         [](const auto& engine) { return engine.param; });

TEST_P(OperatorCommandsTest, ABackupOfAServerThatIsWritingHoldsWhatWasAcknowledgedBeforeIt) {
    constexpr std::int64_t kRows = 900;  // One page of a scan.
    const ServerProcess server = StartServer();
    CloudPlayer ann(server.address, kAnn);
    CloudPlayer bob(server.address, kBob);
    ASSERT_TRUE(ann.Upload(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg", kSomeJpeg).Ok());
    ASSERT_TRUE(bob.Upload(cloud::bucket::kJsonPark, "pj_" + kBob + ".json", "[1]").Ok());

    std::vector<std::int64_t> acknowledged;
    std::int64_t next = kNoon;
    const auto write = [&] {
        // The stamp is captured by value because next has moved on by the time the answer comes. A
        // row counts as acknowledged only once its answer is Ok.
        ann.client.PutRow(cloud::table::kParkNew, ParkRow(kAnn, next), [&, stamp = next](const auto& answer) {
            if (answer.Ok()) acknowledged.push_back(stamp);
        });
        ++next;
    };
    // The writes go on while the copy is being made, a few in flight at a time.
    const auto keepWriting = [&] {
        // What was sent less what was acknowledged is in flight: with 48 sent and 40 acknowledged
        // the difference is 8, and nothing more is written until Poll brings an answer.
        while (next < kNoon + kRows && next - kNoon - static_cast<std::int64_t>(acknowledged.size()) < 8)
            write();
        ann.client.Poll();
    };
    while (acknowledged.size() < 40) keepWriting();
    // A snapshot of at least 40 rows, taken before the backup begins. These the copy must hold;
    // rows acknowledged later may or may not be in it.
    const std::vector<std::int64_t> before = acknowledged;
    const ServerProcess restored = BackUpAndRestore(keepWriting);
    // Collects the answers still outstanding. A row may have reached the copy before its answer
    // was read here, and the check against acknowledged would then fail wrongly.
    ann.Settle();
    ASSERT_GT(acknowledged.size(), before.size()) << "Nothing was written while the copy was made";

    CloudPlayer annAgain(restored.address, kAnn);
    std::vector<std::int64_t> found;
    for (const cloud::Row& row : annAgain.Scan(cloud::table::kParkNew).rows)
        found.push_back(row.Number("ReleaseDate"));
    EXPECT_THAT(before, testing::Each(testing::AnyOfArray(found)));
    EXPECT_THAT(found, testing::Each(testing::AnyOfArray(acknowledged))) << "Only what was written";
    EXPECT_EQ(annAgain.Download(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg").body, kSomeJpeg);
    EXPECT_EQ(annAgain.Download(cloud::bucket::kJsonPark, "pj_" + kBob + ".json").body, "[1]");
    // The ids keep their secrets.
    CloudPlayer twin(restored.address, cloud::ShortId(kAnn) + std::string(22, 'z'));
    // The twin's id begins with Ann's short id and goes on with 22 times 'z'. A restored server
    // that knew just the short part would hand out the picture instead of 401.
    EXPECT_EQ(twin.Download(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg").status, 401);
}

TEST_P(OperatorCommandsTest, AGrantSaysWhatItLeftOrWhyItLeftNothing) {
    const ServerProcess server = StartServer();
    const std::string ann10 = cloud::ShortId(kAnn), bob10 = cloud::ShortId(kBob);
    const std::string park = folder.Path("park.json");
    files::Replace(park, "[1]");
    const auto gifts = [&](CloudPlayer& player) {
        std::vector<std::pair<std::int64_t, std::int64_t>> held;
        for (const cloud::Row& row : player.Scan(cloud::table::kCompensation).rows)
            held.emplace_back(row.Number("X"), row.Number("Progress"));
        return held;
    };
    struct Case {
        std::vector<std::string> words;
        bool ok;
        std::string says;
    };
    const auto grant = [&](const Case& c) {
        std::vector<std::string> words{"grant"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const Said said = Command(words);
        EXPECT_EQ(said.ok, c.ok) << said.line;
        EXPECT_THAT(said.line, HasSubstr(c.says));
    };
    // These run before Ann's first connection, so her id is still unclaimed and is refused. Bob's
    // is unclaimed too, but --force overrides that.
    for (const Case& c : std::vector<Case>{
             {{"../etc", "50"}, false, "ten letters and digits"},
             {{ann10, "50"}, false, "No player has claimed the id " + ann10},
             {{bob10, "50", "--force"}, true, "50 X are waiting for " + bob10},
         })
        grant(c);
    CloudPlayer ann(server.address, kAnn);
    // The order matters: the second 50 is refused because the first still waits, while 20 is
    // another amount and passes. Nothing at all is no gift, but 0 X with a park is one.
    for (const Case& c : std::vector<Case>{
             {{ann10, "50"}, true, "50 X are waiting for " + ann10},
             {{ann10, "50"}, false, "A gift of 50 X, granted at 20"},
             {{ann10, "0"}, false, "1 X or more"},
             {{ann10, "-5", "--park", park}, false, "1 X or more"},
             {{ann10, "20"}, true, "20 X are waiting"},
             {{ann10, "0", "--park", park}, true, "0 X are waiting"},
         })
        grant(c);
    using Gift = std::pair<std::int64_t, std::int64_t>;
    EXPECT_THAT(gifts(ann), testing::UnorderedElementsAre(Gift{50, 0}, Gift{20, 0},
                                                          Gift{0, cloud::gift::kWaitingWithPark}));
    EXPECT_EQ(ann.Download(cloud::bucket::kJsonPark, "pj_" + ann10 + ".json").body, "[1]");

    // Once the game has marked the gift as received, the same amount may be granted again.
    ASSERT_TRUE(ann.Put(cloud::table::kCompensation, {{"UserName", ann10},
                                                      {"X", 50},
                                                      {"Progress", cloud::gift::kReceived},
                                                      {"RegisterDate", kNoon}})
                    .Ok());
    grant({{ann10, "50"}, true, "50 X are waiting"});
    // Still three rows and not four: the new 50 stands in place of the one marked as received,
    // with its progress back at 0.
    EXPECT_THAT(gifts(ann), testing::UnorderedElementsAre(Gift{50, 0}, Gift{20, 0},
                                                          Gift{0, cloud::gift::kWaitingWithPark}));
    // The rest is about a mistyped folder, which only the --data option can name.
    if (postgres) return;

    const std::string mistyped = folder.Path("dat");
    const Said elsewhere = Server({"--data", mistyped, "grant", ann10, "50"});
    EXPECT_FALSE(elsewhere.ok);
    EXPECT_THAT(elsewhere.line, HasSubstr("There is no database in " + mistyped));
    EXPECT_FALSE(std::filesystem::exists(mistyped)) << "It made a database";
}

TEST(BackupCommandTest, AFolderWithoutADatabaseIsRefusedAndNoCopyIsBegun) {
    const TempDir folder;
    const Said said = Server({"--data", folder.Path("dat"), "backup", folder.Path("copy")});
    EXPECT_FALSE(said.ok);
    EXPECT_THAT(said.line, HasSubstr("There is no database at " + folder.Path("dat/service.sqlite")));
    // The refusal has to come before the target folder is created, or an empty folder could be
    // taken for a backup.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("copy"))) << "It made the folder of a copy";
}

TEST(BackupCommandTest, PostgresIsLeftToItsOwnTools) {
    const Said said = Server({"--database", "postgresql://tarnwick@/postgres", "backup", "/tmp"});
    EXPECT_FALSE(said.ok);
    EXPECT_THAT(said.line, HasSubstr("pg_dump"));
}

}  // namespace
}  // namespace tw
