/*
 * Exercises the preference store on real files: a test writes, spoils or cuts the file, then opens
 * a new Preferences on it to see what the next run would get. Destroying a Preferences saves its
 * pending changes, so the blocks around them decide when the file is written. Beside the file
 * stand ".last-good", a copy to fall back on, and numbered ".unreadable-" copies of damaged
 * contents. FullDisk makes writes fail while it lives, and the fixture's errors collect what was
 * logged meanwhile.
 */
#include "engine/platform/preferences.hpp"

#include <algorithm>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/text.hpp"
#include "support/full_disk.hpp"
#include "support/logged_errors.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PreferenceFile : testing::Test {
    /// What a run that started now would read.
    int StoredCoin() const { return Preferences(path).GetInt("coin", -1); }

    // No Save() is needed: the temporary is destroyed at the end of the statement, and that writes
    // the coin.
    void StoreCoin(int coin) const { Preferences(path).SetInt("coin", coin); }

    // Stands in for the game loop, as a write need not be finished when Flush() returns. There is
    // no time limit, so a condition that stays false hangs the test.
    template <class Condition>
    static void RunFramesUntil(Preferences& prefs, Condition isDone) {
        while (!isDone()) {
            prefs.Flush();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Must stay above path, which is built from it; members are initialised in the order of
    // declaration.
    TempDir folder;
    const std::string path = folder.Path("prefs");
    LoggedErrors errors;
};

TEST_F(PreferenceFile, ValuesKeepTheirKindsFromRunToRun) {
    {
        Preferences prefs(path);
        prefs.SetString("name", "\"滑る\"\n");
        prefs.SetInt("int", -3);
        prefs.SetFloat("whole", 2);
        prefs.SetFloat("tenth", 0.1f);
    }
    const Preferences prefs(path);
    EXPECT_EQ(prefs.GetString("name"), "\"滑る\"\n");
    EXPECT_EQ(prefs.GetInt("int"), -3);
    EXPECT_EQ(prefs.GetFloat("whole"), 2);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
    // A float that happens to be whole is still a float after reloading, so asking for an int
    // gives the default.
    EXPECT_EQ(prefs.GetInt("whole", 7), 7);
}

TEST_F(PreferenceFile, OnlyAFlushAfterAChangeWrites) {
    Preferences prefs(path);
    prefs.SetInt("coin", 300);
    EXPECT_FALSE(files::Exists(path));
    RunFramesUntil(prefs, [&] { return StoredCoin() == 300; });

    files::Remove(path);
    // The value is the one already held, so there is no change to write and neither call brings
    // the removed file back.
    prefs.SetInt("coin", 300);
    prefs.Flush();
    prefs.Save();
    EXPECT_FALSE(files::Exists(path));
}

TEST_F(PreferenceFile, AProcessKilledWhileSavingLeavesOneWholeSave) {
    // The long string lies between two copies of the round number, so a file mixed from two saves
    // shows as unequal numbers or a wrong letter. Round 27 writes 'b', since 27 % 26 is 1.
    const auto saveRound = [](Preferences& prefs, int round) {
        prefs.SetInt("first", round);
        prefs.SetString("middle", std::string(20'000, 'a' + round % 26));
        prefs.SetInt("second", round);
        prefs.Save();
    };
    for (int attempt = 0; attempt < 40; ++attempt) {
        // The pipe tells the parent when the first save is complete. The child closes its writing
        // end after that save, and the parent's read then returns 0 for end of file. The parent
        // has to close its own writing end first, or the read would wait forever.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            Preferences prefs(path);
            saveRound(prefs, 1);
            ::close(started[1]);
            // This loop has no end, so the child does not run on into the parent's half of the
            // test.
            for (int round = 2;; ++round) saveRound(prefs, round);
        }
        ::close(started[1]);
        char nothing;
        ASSERT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        ::usleep(attempt * 130);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The kill came 0 to 5070 microseconds after the first save, at another moment in each
        // attempt, and the child has been waited for. Nothing writes to the file any more, and at
        // least round 1 must be in it.
        const Preferences found(path);
        const int round = found.GetInt("first");
        ASSERT_GT(round, 0);
        ASSERT_EQ(found.GetInt("second"), round);
        ASSERT_EQ(found.GetString("middle"), std::string(20'000, 'a' + round % 26));
    }
}

TEST_F(PreferenceFile, AFullDiskIsAnErrorAndTheOldFileStands) {
    StoreCoin(300);
    Preferences prefs(path);
    prefs.SetInt("coin", 600);
    {
        const FullDisk full;
        // Save() reports the failure by throwing; the flushes after it report theirs through the
        // log.
        EXPECT_THROW(prefs.Save(), files::Error);
        RunFramesUntil(prefs, [&] { return !errors.texts.empty(); });
        EXPECT_EQ(prefs.WriteFailure(), std::errc::file_too_large);
    }
    EXPECT_EQ(StoredCoin(), 300);
    // A failed write must leave no half-written file beside the real one.
    EXPECT_THAT(files::List(folder.Path()), ElementsAre("prefs"));

    // No value is set again: the change that failed is still pending, and flushing writes it once
    // there is room.
    RunFramesUntil(prefs, [&] { return StoredCoin() == 600; });
    // One message for the whole spell of failure, however many flushes ran into it.
    EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(path)));
    RunFramesUntil(prefs, [&] { return !prefs.WriteFailure(); });
}

TEST_F(PreferenceFile, AReadOnlyFolderIsAnErrorAndTheOldFileStands) {
    StoreCoin(300);
    // Runs in the child process of EXPECT_EXIT, so giving up root there leaves the test itself
    // untouched. The exit code tells the outcomes apart: 0 as expected, 1 nothing thrown, 2 root
    // could not be given up, 3 a different failure recorded. _exit also skips the destructor of
    // prefs, which would try to save again.
    const auto saveWithoutRights = [&] {
        constexpr uid_t kNobody = 65534;
        Preferences prefs(path);
        // Root may write to a folder whatever its mode, so the test would prove nothing with
        // root's rights.
        if (::geteuid() == 0 && ::setuid(kNobody) != 0) ::_exit(2);
        prefs.SetInt("coin", 600);
        try {
            prefs.Save();
        } catch (const files::Error&) {
            // The game tells a lack of rights from a lack of room by it.
            ::_exit(prefs.WriteFailure() == std::errc::permission_denied ? 0 : 3);
        }
        ::_exit(1);
    };
    ::chmod(folder.Path().c_str(), 0555);
    EXPECT_EXIT(saveWithoutRights(), testing::ExitedWithCode(0), "");
    ::chmod(folder.Path().c_str(), 0700);
    // Writing rights were given back first, since the temporary folder must still be emptied.
    EXPECT_EQ(StoredCoin(), 300);
}

TEST_F(PreferenceFile, ATransactionLandsWholeOrNotAtAll) {
    StoreCoin(300);
    Preferences prefs(path);
    const auto buy = [&] {
        // A transaction within another writes nothing by itself: the file still says 300 until the
        // outer one ends.
        prefs.Transact([&] { prefs.SetInt("coin", 0); });
        EXPECT_EQ(StoredCoin(), 300);
        prefs.SetInt("deck", 1);
    };
    prefs.SetInt("earlier", 5);
    {
        const FullDisk full;
        EXPECT_THROW(prefs.Transact(buy), files::Error);
    }
    // The refusal undoes the values in memory too, including the one set by the inner transaction.
    EXPECT_EQ(prefs.GetInt("coin"), 300);
    EXPECT_FALSE(prefs.HasKey("deck"));

    prefs.Transact(buy);
    EXPECT_EQ(StoredCoin(), 0);
    // Set before either transaction, so the refused one did not undo it, and it reached the disk
    // with the successful one.
    EXPECT_EQ(Preferences(path).GetInt("earlier"), 5);
}

TEST_F(PreferenceFile, AChangedValueThatARefusedTransactionSetStaysUntrusted) {
    StoreCoin(300);
    // Only the digits change; the seal beside them still belongs to 300. The value is therefore
    // read as 700 but marked as unsealed.
    files::Replace(path, text::ReplaceAll(files::Read(path), "300", "700"));
    {
        Preferences prefs(path);
        ASSERT_TRUE(prefs.IsUnsealed("coin"));
        {
            const FullDisk full;
            EXPECT_THROW(prefs.Transact([&] { prefs.SetInt("coin", 0); }), files::Error);
        }
        // Undoing the transaction has to bring back the mark together with the value. With the
        // value alone, 700 would pass for one that the game had set.
        EXPECT_EQ(prefs.GetInt("coin"), 700);
        EXPECT_TRUE(prefs.IsUnsealed("coin"));
        // Gives the destructor something to write, so that the coin goes through another save.
        prefs.SetInt("deck", 1);
    }
    // Written since, what the disk changed is still not taken for what the game wrote.
    const Preferences next(path);
    // Two outcomes pass: the coin is gone, or it is there and still marked.
    EXPECT_FALSE(next.HasKey("coin") && !next.IsUnsealed("coin"));
}

TEST_F(PreferenceFile, AChangedFileThatCouldNotBeKeptIsKeptBeforeItIsOverwritten) {
    StoreCoin(300);
    files::Replace(path + ".last-good", files::Read(path));
    StoreCoin(600);
    // The seal in the file is that of 600, so 601 does not match it, and the coin comes from the
    // last good copy with 300.
    const std::string spoilt = text::ReplaceAll(files::Read(path), "600", "601");
    files::Replace(path, spoilt);
    {
        Preferences prefs(path);
        ASSERT_EQ(prefs.GetInt("coin"), 300);
        // Declared after prefs and so destroyed before it. When the destructor of prefs saves,
        // there is room again, and it can first keep the spoilt file and then write the mended
        // one.
        const FullDisk full;
        prefs.KeepWhatWasFound();
        EXPECT_THROW(prefs.Save(), files::Error);
    }
    EXPECT_EQ(StoredCoin(), 300);
    EXPECT_THAT(files::List(folder.Path()), testing::Contains("prefs.unreadable-1"));
    EXPECT_EQ(files::ReadIfExists(path + ".unreadable-1"), spoilt);
}

/// Where the file as found cannot be kept, but the mended one could be written, nothing is written.
TEST_F(PreferenceFile, AFileThatNoLongerParsesIsNotOverwrittenBeforeItIsKept) {
    StoreCoin(300);
    // The added bytes make the file more than 8192 long, while the mended one stays tiny.
    const std::string found = files::Read(path) + std::string(8192, '\xff');
    files::Replace(path, found);
    {
        Preferences prefs(path);
        ASSERT_EQ(prefs.GetInt("coin"), 300);
        // Allows half the size of the found file: too little for a copy of it, ample for the
        // mended file. That tells "could not be kept" apart from "could not be written".
        const FullDisk full(found.size() / 2);
        EXPECT_THROW(prefs.Save(), files::Error);
        prefs.Flush();
        prefs.Flush();
        EXPECT_EQ(files::Read(path), found);
    }
    // Once there was room, the destructor kept the file as found and then replaced it.
    EXPECT_EQ(files::Read(path + ".unreadable-1"), found);
    EXPECT_EQ(StoredCoin(), 300);
}

/// A copy kept of another damage serves again only where it holds the same under each damaged key: a
/// value cut off in both is not the same.
TEST_F(PreferenceFile, AFileCutShortIsKeptBesideACopyThatLacksTheSameValue) {
    {
        Preferences prefs(path);
        prefs.SetString("deck", "maple");
        prefs.SetInt("wheel", 54);
    }
    // A copy that is already there, with another deck and no wheel at all.
    files::Replace(path + ".unreadable-1", "{\"deck\": \"oak\"}");
    const std::string sound = files::Read(path);
    // Ten characters from the opening quote reach to the first digit, so the file ends in "wheel":
    // 5 where 54 was stored. The 5 must count as damage, not as a value.
    const std::string cut = sound.substr(0, sound.find("\"wheel\"") + 10);
    files::Replace(path, cut);
    {
        Preferences prefs(path);
        EXPECT_TRUE(prefs.IsDamaged("wheel"));
        EXPECT_EQ(prefs.GetString("deck"), "maple");
    }
    // Number 1 is taken by a different damage, so this one gets a number of its own.
    EXPECT_EQ(files::ReadIfExists(path + ".unreadable-2"), cut);
}

TEST_F(PreferenceFile, AFileThatMakesNoSenseIsKeptAndNeverOverwritten) {
    const std::string broken[] = {"{\"coin\": 3", "", "[1]", "{\"coin\": {}}"};
    for (const std::string& contents : broken) {
        files::Replace(path, contents);
        // Opening finds the broken contents and sets them aside, then the destructor writes a good
        // file over them. Each round thus logs one error and uses the next number: broken[0] lands
        // in ".unreadable-1".
        StoreCoin(300);
    }
    ASSERT_EQ(errors.texts.size(), std::size(broken));
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        EXPECT_EQ(files::Read(path + ".unreadable-" + std::to_string(i + 1)), broken[i]);
    }
}

TEST_F(PreferenceFile, OnlyAStartThatFoundEverythingSoundIsKeptToFallBackOn) {
    StoreCoin(300);
    Preferences(path).KeepAsLastGood();
    StoreCoin(600);
    {
        Preferences damaged(path);
        damaged.NoteDamaged("coin");
        // Has no effect after the damage noted above, so the copy keeps 300 and does not take on
        // 600.
        damaged.KeepAsLastGood();
    }
    files::Replace(path, "{");
    {
        Preferences restored(path);
        // Restored and unreadable exclude each other here: the file was of no use, but the copy
        // was.
        EXPECT_TRUE(restored.WasRestored());
        EXPECT_FALSE(restored.WasUnreadable());
        EXPECT_EQ(restored.GetInt("coin"), 300);
        EXPECT_EQ(files::Read(restored.DamagedCopy()), "{");
    }
    EXPECT_EQ(StoredCoin(), 300);

    // A run that took the copy may end before it writes the file back.
    files::Remove(path);
    EXPECT_EQ(StoredCoin(), 300);
}

TEST_F(PreferenceFile, NoBitThatTheDiskChangesGivesAValueThatWasNeverSet) {
    const auto store = [&](int coin) {
        Preferences prefs(path);
        prefs.SetInt("coin", coin);
        prefs.SetString("name", "滑る");
        prefs.SetFloat("tenth", 0.1f);
    };
    store(300);
    const std::string copy = files::Read(path);
    // The copy holds coin 300 and the file 600, while the other two values agree. The coin
    // therefore tells which of the two a value came from.
    files::Replace(path + ".last-good", copy);
    store(600);
    const std::string sound = files::Read(path);
    int mended = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "bit " << bit << " of byte " << at);
            std::string spoilt = sound;
            // Flips one bit. All 8 bits of every byte get their turn, in the names, values, seals
            // and punctuation alike.
            spoilt[at] = static_cast<char>(spoilt[at] ^ (1 << bit));
            files::Replace(path, spoilt);
            Preferences prefs(path);
            // Without this, destroying prefs could write copies and mended files into the folder,
            // and later turns would start from a different state.
            prefs.Freeze();
            if (prefs.WasRestored()) continue;
            // Names the keys whose values were taken from the last good copy; for those 300 is
            // right, otherwise 600. A coin known to be damaged may hold anything.
            const bool isEarlier = prefs.EarlierKeys().contains("coin");
            mended += isEarlier ? 1 : 0;
            EXPECT_TRUE(prefs.IsDamaged("coin") || prefs.GetInt("coin") == (isEarlier ? 300 : 600));
            EXPECT_TRUE(prefs.IsDamaged("name") || prefs.GetString("name") == "滑る");
            EXPECT_TRUE(prefs.IsDamaged("tenth") || prefs.GetFloat("tenth") == 0.1f);
        }
    }
    // Makes sure that some flip did lead to a value from the copy, or the 300 above would go
    // untested.
    EXPECT_GT(mended, 0);

    // A file of a build that sealed nothing is taken at its word.
    files::Replace(path, R"({"coin": 900})");
    EXPECT_EQ(StoredCoin(), 900);
}

TEST_F(PreferenceFile, AFileThatNoLongerParsesGivesEveryMemberThatIsWhole) {
    {
        Preferences prefs(path);
        prefs.SetInt("coin", 300);
        prefs.SetString("deck", "maple");
        prefs.SetString("name", "滑る");
    }
    const std::string sound = files::Read(path);
    // The seals as the build before this one wrote them, an object after the values.
    const std::string older =
        "{\n  \"coin\": 300,\n  \"deck\": \"maple\",\n  \"~seals\": {\n    \"coin\": \"0\",\n";
    struct Case {
        std::string text;
        std::vector<std::string> held;
    };
    // The first text ends inside the key "name", after "nam. The second loses the colon behind
    // "deck", which must cost that member alone and not the one after it. The third has older
    // seals and breaks off within them.
    const Case cases[] = {
        {sound.substr(0, sound.find("\"name\"") + 4), {"coin", "deck"}},
        {text::ReplaceAll(sound, "\"deck\":", "\"deck\"\x7f"), {"coin", "name"}},
        {older, {"coin", "deck"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        files::Replace(path, each.text);
        const Preferences prefs(path);
        EXPECT_FALSE(prefs.WasRestored() || prefs.WasUnreadable());
        for (const char* key : {"coin", "deck", "name"}) {
            // Works both ways: a key listed as held must be there, and one that is not listed must
            // be absent.
            EXPECT_EQ(prefs.HasKey(key), std::ranges::find(each.held, key) != each.held.end()) << key;
        }
        EXPECT_EQ(prefs.GetInt("coin"), 300);
    }

    // A store with nothing in it is no damage.
    files::Remove(path);
    Preferences(path).DeleteAll();
    const Preferences empty(path);
    EXPECT_FALSE(empty.WasUnreadable());
}

/// A line that the disk cut short, or broke in two, can still read as a member: a number that ends
/// sooner than it was written. Without seals to tell, it is not taken.
TEST_F(PreferenceFile, PartOfANumberIsNeverTakenForIt) {
    // As a build that sealed nothing wrote it.
    const std::string sound = "{\n  \"coin\": 3000,\n  \"deck\": \"maple\",\n  \"tenth\": 0.125\n}\n";
    struct Case {
        const char* what;
        std::string text;
        const char* cutShort;
    };
    // Cut after three characters, 0.125 reads as 0.1; broken by a newline, 3000 reads as 30. Both
    // look like proper numbers, so the key has to be dropped. The deck stands whole on its own
    // line and is kept.
    const Case cases[] = {
        {"cut in the last number", sound.substr(0, sound.find("0.125") + 3), "tenth"},
        {"a newline in a number", text::ReplaceAll(sound, "3000,", "30\n0,"), "coin"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        files::Replace(path, each.text);
        const Preferences prefs(path);
        EXPECT_EQ(prefs.GetString("deck"), "maple");
        EXPECT_FALSE(prefs.HasKey(each.cutShort));
    }
}

/// A sealed save kept aside from an earlier player takes the place only of a save that a build without
/// seals wrote in its place: not of one whose seals the disk spoilt, nor of a later player's.
TEST_F(PreferenceFile, OnlyTheSaveThatABuildWithoutSealsSetAsideComesBack) {
    const auto player = [&](const char* id) {
        {
            Preferences prefs(path);
            prefs.SetString("U", id);
            prefs.SetString("LOGIN_COUNT", "4");
        }
        // Read after the block, because the file is written when prefs is destroyed. The second
        // player's save replaces the first one's in the same file.
        return files::Read(path);
    };
    const std::string earlier = player("A"), later = player("B");
    const std::size_t ownSeal = later.find("~=") + 2;
    std::string sealSpoilt = later;
    // Whatever the first character of the seal was, this puts a different one there.
    sealSpoilt[ownSeal] = sealSpoilt[ownSeal] == '0' ? '1' : '0';
    std::string colonSpoilt = later;
    // The key with its quotes is 8 characters long, so this hits the colon after it and the seals
    // no longer parse.
    colonSpoilt[later.find("\"~seals\"") + 8] = '\x7f';
    // As a build without seals writes it: this build's seals carried along, last.
    Json::Object members = Json::Parse(later).Members();
    // Moves the first member, the seals, to the end and leaves the order of the others as it was.
    std::rotate(members.begin(), members.begin() + 1, members.end());
    const std::string carried = Json(std::move(members)).DumpIndented() + "\n";
    struct Case {
        const char* what;
        std::string save;
        std::vector<std::string> aside;
    };
    const Case cases[] = {
        {"seals that no longer match", sealSpoilt, {earlier}},
        {"seals that no longer parse", colonSpoilt, {earlier}},
        {"an earlier player behind a newer copy", carried, {earlier, "{"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The round before may have left copies of its own, which would shift the numbering and
        // the choice among them.
        for (const std::string& name : files::List(folder.Path())) files::Remove(folder.Path(name));
        for (std::size_t number = 0; number < each.aside.size(); ++number)
            files::Replace(path + ".unreadable-" + std::to_string(number + 1), each.aside[number]);
        files::Replace(path, each.save);
        const Preferences prefs(path);
        EXPECT_EQ(prefs.GetString("U"), "B");
        EXPECT_FALSE(prefs.WasRestored());
    }
}

TEST_F(PreferenceFile, AFrozenStoreWritesNothingAtAll) {
    StoreCoin(300);
    {
        Preferences frozen(path);
        frozen.Freeze();
        frozen.SetInt("coin", 600);
        frozen.Flush();
        frozen.KeepAsLastGood();
        // A copy that was asked for cannot be made, so this throws, while the calls above do
        // nothing without complaint.
        EXPECT_THROW(frozen.KeepCopy(), files::Error);
        EXPECT_FALSE(frozen.FallBackToLastGood());
    }
    // Checked after the block, so the destructor is covered as well: it must not write 600.
    EXPECT_EQ(StoredCoin(), 300);
    EXPECT_THAT(files::List(folder.Path()), ElementsAre("prefs"));
}

}  // namespace
}  // namespace tw
