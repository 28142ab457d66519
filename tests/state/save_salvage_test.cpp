// Whole games that start on a save that no longer parses, or that another build has written.

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "online/connect.hpp"
#include "online/connect_local.hpp"
#include "state/db.hpp"
#include "state/save_contents.hpp"
#include "store/v_conversion_extensions.hpp"
#include "store/v_crypto_extensions.hpp"
#include "store/vorlix.hpp"
#include "support/doomed_game.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::HasSubstr;
using Names = std::set<std::string, std::less<>>;

/// A member of a file as the game writes it: its line, where the line begins, and its value.
struct Member {
    std::string key;
    std::size_t at;
    std::string line;
    Json value;
};

std::vector<Member> MembersOf(const std::string& text) {
    std::vector<Member> members;
    std::size_t at = 0;
    for (const std::string& line : text::Split(text, '\n')) {
        std::string_view member = text::Trim(line);
        if (member.ends_with(',')) member.remove_suffix(1);
        if (!member.empty() && member != "{" && member != "}") {
            const Json parsed = Json::Parse("{" + std::string(member) + "}");
            members.push_back({parsed.Members()[0].first, at, line, parsed.Members()[0].second});
        }
        at += line.size() + 1;
    }
    return members;
}

/// Whether the disk left the member's line as it was.
bool IsWhole(const Member& member, const std::string& spoilt) {
    return member.at <= spoilt.size() && spoilt.compare(member.at, member.line.size(), member.line) == 0;
}

const Member* Find(const std::vector<Member>& members, std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &*found;
}

/// Where the member's value begins, and so a place to cut it or spoil a byte in it.
std::size_t ValueAt(const std::string& text, std::string_view key) {
    return text.find(fmt::format("\"{}\": ", key)) + key.size() + 4;
}

/// What a damage does to the save and, for both files damaged, to the copy of the last good start.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
    std::function<std::string(const std::string&)> spoilCopy = {};
};

/// Cut one byte into the member's value.
std::function<std::string(const std::string&)> CutIn(std::string key) {
    return [key](const std::string& text) { return text.substr(0, ValueAt(text, key) + 2); };
}

/// One byte at so many before the member's value changed: 2 is its colon, 4 more than its name's
/// length the quote that opens its name.
std::function<std::string(const std::string&)> ByteBefore(std::string key, std::size_t before) {
    return [key, before](const std::string& text) {
        std::string spoilt = text;
        spoilt[ValueAt(text, key) - before] = '\x7f';
        return spoilt;
    };
}

std::function<std::string(const std::string&)> ZerosFrom(std::string from, std::string to) {
    return [from, to](const std::string& text) {
        std::string spoilt = text;
        const std::size_t begin = ValueAt(text, from), end = ValueAt(text, to);
        std::fill(spoilt.begin() + static_cast<long>(begin), spoilt.begin() + static_cast<long>(end), '\0');
        return spoilt;
    };
}

const Damage kDamages[] = {
    {"the colon of EX", ByteBefore("EX", 2)},
    {"the quote that opens TRICK_EXP", ByteBefore("TRICK_EXP", 13)},
    {"the colon of the seals", ByteBefore("~seals", 2)},
    {"the first brace", [](const std::string& text) { return "[" + text.substr(1); }},
    {"a cut in COIN", CutIn("COIN")},
    {"a cut in LOGIN_COUNT", CutIn("LOGIN_COUNT")},
    {"a cut in RECEIVED_GIFTS", CutIn("RECEIVED_GIFTS")},
    {"a cut in WEAR", CutIn("WEAR")},
    {"zeros from EX to MISSION_RECORD", ZerosFrom("EX", "MISSION_RECORD")},
    {"both cut, the copy before the id", CutIn("UNLOCK_JIB"), CutIn("COIN")},
    {"both cut, the save before the id", CutIn("EX"), CutIn("UNLOCK_WEAR")},
    {"the save cut, the copy zeros from COIN", CutIn("RANK_HISTORY"), ZerosFrom("COIN", "EX")},
    {"the count of logins in neither", ZerosFrom("LAST_LOGIN_DATE", "MISSION_RECORD"), CutIn("LOGIN_COUNT")},
};

/// What the game holds under `key`, as the file writes it; null when it holds nothing.
Json Held(std::string_view key) {
    const Preferences& prefs = Prefs();
    if (!prefs.HasKey(key)) return {};
    if (prefs.HoldsText(key)) return prefs.GetString(key);
    if (const int number = prefs.GetInt(key, INT_MIN); number != INT_MIN) return number;
    return prefs.GetFloat(key);
}

/// The lines and comma-separated names of a dialog.
Names Words(const std::string& dialog) {
    Names words;
    for (const std::string& line : text::Split(dialog, '\n')) {
        for (const std::string& word : text::Split(line, ',')) words.insert(std::string(text::Trim(word)));
    }
    words.erase("");
    return words;
}

/// What the player calls the things that `keys` hold.
Names NamesOf(const Names& keys) {
    return keys.empty() ? Names() : Words(saved::ContentsOf(keys));
}

/// The file as a build that sealed nothing writes it: its values in the order of their names, and
/// among them whatever else it found, the text of this build's seals too.
std::string WrittenWithoutSeals(const Json& stored) {
    std::map<std::string, Json> values;
    for (const auto& [key, value] : stored.Members()) values.emplace(key, value);
    Json::Object members(values.begin(), values.end());
    return Json(std::move(members)).DumpIndented() + "\n";
}

/// How the build before seals read the file: a value that is neither a text nor a number is taken for a
/// number, which throws.
Json ReadAsBuildBeforeSeals(const std::string& text) {
    const Json stored = Json::Parse(text);
    if (!stored.IsObject()) throw JsonError("Expected an object in JSON");
    for (const auto& [key, value] : stored.Members()) {
        if (value.IsString()) continue;
        std::ignore = value.IsInteger() ? value.AsInt() : value.AsDouble(0);
    }
    return stored;
}

/// The save as the build before this one sealed it: an object of seals after the values.
std::string WithSealsAsAnObject(const std::string& text) {
    Json::Object members = Json::Parse(text).Members();
    Json::Object seals;
    for (const std::string& pair : text::Split(members.front().second.AsString(), ';')) {
        const std::size_t between = pair.rfind('=');
        seals.emplace_back(pair.substr(0, between), pair.substr(between + 1));
    }
    members.erase(members.begin());
    members.emplace_back("~seals", Json(std::move(seals)));
    return Json(std::move(members)).DumpIndented() + "\n";
}

/// The file as the build before seals writes it, with the field's value replaced. It keeps whatever
/// else it found among the values, the text of this build's seals too.
std::string WithField(const Json& stored, const std::string& key, std::string_view value) {
    Json::Object members = stored.Members();
    for (auto& [name, held] : members) {
        if (name == key)
            held = VConversionExtensions::ToBase64(
                VCryptoExtensions::EncryptStringWithAES(value, VCryptoExtensions::PublicKey2Str()));
    }
    return WrittenWithoutSeals(Json(std::move(members)));
}

struct SaveSalvage : testing::Test {
    DriverSettings Settings() const { return {.dataFolder = folder->Path(), .isOffline = true}; }
    std::string SavePath() const { return folder->Path("preferences.json"); }
    std::string CopyPath() const { return SavePath() + ".last-good"; }
    /// The player closes the notice, if there is one, which is then not shown again.
    static void Close(Driver& game) {
        if (!game.Value("dialog").AsString().empty()) game.Run("tap btnOk");
    }

    /// Three starts, each with more to lose: the copy of the last good start holds the second, the
    /// save the third. Returns the player's id.
    std::string PlayThrice() {
        folder.emplace();
        std::string id;
        for (int start = 1; start <= 3; ++start) {
            const Driver game(Settings());
            id = game.Value("user").AsString();
            DB& db = DB::instance();
            db.AddExNum(50);
            db.CurrentCoin += 300;
            db.CurrentFreeX += 7;
            db.connect->connectLocal->SaveChangeParam();
            db.dbMis.SaveRecord(start, 1000 + start);
            db.dbTrick.TrickExps[1] += 11;
            db.dbTrick.saveStrTrickExpsByAry();
            Vorlix::WriteEnc("RECEIVED_GIFTS", fmt::format("{}@1700000000", 300 + start));
        }
        return id;
    }

    int Copies(std::string_view prefix) const {
        return static_cast<int>(std::ranges::count_if(
            files::List(folder->Path()), [&](const std::string& name) { return name.starts_with(prefix); }));
    }

    std::optional<TempDir> folder;
};

/// Each value that the damaged file still holds whole comes back as it is, and only the rest comes from
/// the copy of the last good start, or starts afresh where that copy lost it too; the dialog names those
/// and nothing else, and both damaged files are kept as they were.
TEST_F(SaveSalvage, EveryValueThatTheFileStillHoldsComesBackAndOnlyTheRestIsNamed) {
    const std::string id = PlayThrice();
    const std::string save = files::Read(SavePath()), copy = files::Read(CopyPath());
    const TempDir sound;
    std::filesystem::copy(folder->Path(), sound.Path(), std::filesystem::copy_options::recursive);
    // What a start changes whatever it finds.
    const auto saveMembers = MembersOf(save), copyMembers = MembersOf(copy);
    // What a start writes whatever it finds, as it finds the save or the copy, and the time it began.
    Names changedByAStart{"LAST_LOGIN_DATE"}, everyName;
    for (const auto* members : {&saveMembers, &copyMembers}) {
        files::Replace(SavePath(), members == &saveMembers ? save : copy);
        const Driver game(Settings());
        for (const Member& member : *members) {
            if (Held(member.key) != member.value) changedByAStart.insert(member.key);
            if (member.key != "~seals") everyName.merge(NamesOf({member.key}));
        }
    }
    ASSERT_TRUE(changedByAStart.contains("LOGIN_COUNT"));

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        folder.emplace();
        std::filesystem::copy(sound.Path(), folder->Path(), std::filesystem::copy_options::recursive);
        const std::string spoilt = damage.spoil(save);
        const std::string spoiltCopy = damage.spoilCopy ? damage.spoilCopy(copy) : copy;
        ASSERT_THROW(Json::Parse(spoilt), JsonError);
        files::Replace(SavePath(), spoilt);
        files::Replace(CopyPath(), spoiltCopy);

        Driver game(Settings());
        EXPECT_EQ(game.Value("user"), id);
        const std::string dialog = game.Value("dialog").AsString();
        Names earlier, lost;
        for (const Member& member : saveMembers) {
            if (member.key == "~seals") continue;
            SCOPED_TRACE(member.key);
            const Member* before = Find(copyMembers, member.key);
            Json expected = member.value;
            if (!IsWhole(member, spoilt)) {
                const bool isInCopy = before && IsWhole(*before, spoiltCopy);
                (isInCopy ? earlier : lost).insert(member.key);
                expected = isInCopy ? before->value : Json();
            }
            if (member.key == "LOGIN_COUNT") {
                const int count = expected.IsNull() ? 0 : text::ParseInt(expected.AsString()).value();
                EXPECT_EQ(DB::instance().LoginCount, count + 1);
            } else if (!changedByAStart.contains(member.key) && !expected.IsNull()) {
                EXPECT_EQ(Held(member.key), expected);
            }
        }
        Names named;
        std::ranges::set_intersection(Words(dialog), everyName, std::inserter(named, named.end()));
        Names told = NamesOf(earlier);
        told.merge(NamesOf(lost));
        EXPECT_EQ(named, told) << dialog;
        if (!lost.empty()) {
            EXPECT_THAT(dialog, HasSubstr("start afresh:\n" + saved::ContentsOf(lost)));
        }
        if (!earlier.empty()) {
            EXPECT_THAT(dialog, HasSubstr("last start:\n" + saved::ContentsOf(earlier)));
        }
        // Where every value came back whole, there is nothing to tell.
        if (told.empty()) {
            EXPECT_EQ(dialog, "");
        } else {
            EXPECT_THAT(dialog, HasSubstr("preferences.json.unreadable-1"));
        }
        EXPECT_EQ(files::Read(SavePath() + ".unreadable-1"), spoilt);
        if (damage.spoilCopy) {
            EXPECT_THAT(dialog, HasSubstr("preferences.json.last-good.unreadable-1"));
            EXPECT_EQ(files::Read(CopyPath() + ".unreadable-1"), spoiltCopy);
        }
        Close(game);
    }
}

/// A start that is killed after it wrote the mended save, before the player closed the notice, is
/// followed by one that shows it; then it is not shown again.
TEST_F(SaveSalvage, TheNoticeOfAMendOutlastsAKillAfterTheMendedSaveIsInPlace) {
    struct Case {
        const char* what;
        std::function<void(const SaveSalvage&)> spoil;
        const char* told;
    };
    const auto cut = [](const std::string& path, std::size_t length) {
        files::Replace(path, files::Read(path).substr(0, length));
    };
    const Case cases[] = {
        {"a cut save", [&](const SaveSalvage& test) { cut(test.SavePath(), 900); },
         "Taken from the copy of your last start:"},
        {"a save of zeros",
         [](const SaveSalvage& test) {
             files::Replace(test.SavePath(), std::string(files::Read(test.SavePath()).size(), '\0'));
         },
         "from your last start was loaded"},
        {"the save zeros, the copy cut before the id",
         [&](const SaveSalvage& test) {
             files::Replace(test.SavePath(), std::string(files::Read(test.SavePath()).size(), '\0'));
             cut(test.CopyPath(), files::Read(test.CopyPath()).find("\"U\""));
         },
         "so a new\nplayer was made"},
        {"both cut before anything",
         [&](const SaveSalvage& test) {
             cut(test.SavePath(), 1);
             cut(test.CopyPath(), 1);
         },
         "so a new\nplayer was made"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        PlayThrice();
        each.spoil(*this);
        {
            DoomedGame doomed([this](int progress) {
                const Driver game(Settings());
                Prefs().Save();
                std::ignore = write(progress, ".", 1);
                for (;;) pause();
            });
            ASSERT_TRUE(doomed.AwaitProgress(1));
            EXPECT_TRUE(doomed.Kill());
        }
        for (const bool isFirst : {true, false}) {
            Driver game(Settings());
            if (isFirst) {
                EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(each.told));
                EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("preferences.json.unreadable-1"));
                Close(game);
            } else {
                EXPECT_EQ(game.Value("dialog"), "");
            }
        }
    }
}

/// The notice of a mend is shown until the player closes it, whichever way: then never again.
TEST_F(SaveSalvage, TheNoticeOfAMendIsGoneOnceThePlayerHasClosedItAnyWay) {
    const std::pair<const char*, const char*> ways[] = {
        {"OK", "tap btnOk"}, {"the back key", "key escape"}, {"the window closed", nullptr}};
    for (const auto& [way, command] : ways) {
        SCOPED_TRACE(way);
        PlayThrice();
        files::Replace(SavePath(), files::Read(SavePath()).substr(0, 900));
        {
            Driver game(Settings());
            EXPECT_THAT(game.Value("dialog").AsString(),
                        HasSubstr("Taken from the copy of your last start:"));
            if (command) game.Run(command);
        }
        EXPECT_FALSE(files::Exists(SavePath() + ".mended"));
        const Driver game(Settings());
        EXPECT_EQ(game.Value("dialog"), "");
    }
}

/// Between two starts of this build, one of the build before seals plays on: it reads every file that
/// this build leaves, and what it did is kept.
TEST_F(SaveSalvage, TheBuildBeforeSealsReadsTheSaveAndWhatItDidIsKept) {
    const std::string id = PlayThrice();
    // A save that the build before this one sealed is written anew at the first start.
    for (const std::string& path : {SavePath(), CopyPath()}) {
        files::Replace(path, WithSealsAsAnObject(files::Read(path)));
        EXPECT_THROW(ReadAsBuildBeforeSeals(files::Read(path)), JsonError);
    }
    int logins = 0;
    {
        const Driver game(Settings());
        logins = DB::instance().LoginCount;
    }
    // That build takes the seals for one more value and writes it back, last, with what it changed.
    const std::string found = files::Read(SavePath());
    const Json stored = ReadAsBuildBeforeSeals(found);
    ReadAsBuildBeforeSeals(files::Read(CopyPath()));
    files::Replace(SavePath(), WithField(stored, "EX", "777"));
    files::Replace(CopyPath(), found);

    for (const bool isFirst : {true, false}) {
        const Driver game(Settings());
        EXPECT_EQ(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 777);
        EXPECT_EQ(DB::instance().LoginCount, logins + (isFirst ? 1 : 2));
        EXPECT_EQ(game.Value("dialog"), "");
        EXPECT_EQ(game.Errors(), 0);
    }
    ReadAsBuildBeforeSeals(files::Read(SavePath()));
    ReadAsBuildBeforeSeals(files::Read(CopyPath()));
    EXPECT_EQ(Copies("preferences.json.unreadable"), 0);
}

/// Where the build before seals could read neither file of the build before this one, it set the save
/// aside and made a new player without seals. The player whose save it set aside comes back.
TEST_F(SaveSalvage, ANewPlayerThatTheBuildBeforeSealsMadeGivesWayToTheSealedSave) {
    const std::string id = PlayThrice();
    const std::string sealed = WithSealsAsAnObject(files::Read(SavePath()));
    EXPECT_THROW(ReadAsBuildBeforeSeals(sealed), JsonError);
    // A player of its own, with nothing earned yet, and no seals.
    Json::Object members = Json::Parse(files::Read(SavePath())).Members();
    members.erase(members.begin());
    const Json unsealed = Json::Parse(WithField(Json(std::move(members)), "U", std::string(32, 'n')));
    const std::string newPlayer = WithField(unsealed, "EX", "0");
    files::Replace(SavePath() + ".unreadable-1", sealed);
    files::Replace(SavePath(), newPlayer);
    files::Replace(CopyPath(), newPlayer);

    Driver game(Settings());
    EXPECT_EQ(game.Value("user"), id);
    EXPECT_EQ(DB::instance().CurrentEx, 150);
    const std::string dialog = game.Value("dialog").AsString();
    EXPECT_THAT(dialog, HasSubstr("Your own player is back."));
    EXPECT_THAT(dialog, HasSubstr("The new player is kept as\npreferences.json.unreadable-2"));
    EXPECT_EQ(files::Read(SavePath() + ".unreadable-2"), newPlayer);
}

/// Where the build before seals could read the copy of the last good start but not the save that the
/// build before this one wrote, it set the save aside and played on from the copy. The save comes back.
TEST_F(SaveSalvage, ASaveThatTheBuildBeforeSealsSetAsideTakesThePlaceOfTheCopyItFellBackTo) {
    const std::string id = PlayThrice();
    const std::string sealed = WithSealsAsAnObject(files::Read(SavePath()));
    EXPECT_THROW(ReadAsBuildBeforeSeals(sealed), JsonError);
    const Json copy = ReadAsBuildBeforeSeals(files::Read(CopyPath()));
    files::Replace(SavePath() + ".unreadable-1", sealed);
    // It writes the copy back as it writes every file, with one more login.
    const std::string fellBackTo = WrittenWithoutSeals(copy);
    files::Replace(SavePath(),
                   text::ReplaceAll(fellBackTo, R"("LOGIN_COUNT": "2")", R"("LOGIN_COUNT": "3")"));

    Driver game(Settings());
    EXPECT_EQ(game.Value("user"), id);
    EXPECT_EQ(DB::instance().CurrentEx, 150);
    EXPECT_EQ(DB::instance().LoginCount, 4);
    const std::string dialog = game.Value("dialog").AsString();
    EXPECT_THAT(dialog, HasSubstr("Your save is back\nas you left it."));
    EXPECT_THAT(dialog, HasSubstr("The other save is kept as\npreferences.json.unreadable-2"));
}

}  // namespace
}  // namespace tw
