// Whole games that start on a damaged or foreign save.

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "online/connect.hpp"
#include "online/connect_local.hpp"
#include "state/db.hpp"
#include "store/v_conversion_extensions.hpp"
#include "store/v_crypto_extensions.hpp"
#include "store/vorlix.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::HasSubstr;

// Changes the first occurrence only. The part must occur, since replace throws std::out_of_range
// for the position that find returns otherwise.
std::string Replaced(std::string text, const std::string& part, const std::string& by) {
    return text.replace(text.find(part), part.size(), by);
}

/// The field's value replaced by `value`, encrypted as the store writes it under `password`.
std::string WithField(const std::string& text, const std::string& key, std::string_view value,
                      std::string_view password = VCryptoExtensions::PublicKey2Str()) {
    // Matches the layout of the file: one space after the colon and a quoted value. Base64 has no
    // quotes, so the next one closes the value. The key must be present.
    const std::string before = "\"" + key + R"(": ")";
    const std::size_t from = text.find(before) + before.size();
    return text.substr(0, from) +
           VConversionExtensions::ToBase64(VCryptoExtensions::EncryptStringWithAES(value, password)) +
           text.substr(text.find('"', from));
}

/// The file as a build that sealed nothing would have written it.
std::string WithoutSeals(const std::string& text) {
    // The member is cut from the line break before it up to the one after it, which works because
    // it takes a single indented line.
    const std::size_t seals = text.find("\n  \"~seals\"");
    return seals == std::string::npos ? text
                                      : text.substr(0, seals) + text.substr(text.find('\n', seals + 1));
}

/// One character inside the stored value of `key` changed, as the disk might.
std::string WithCharacterChanged(const std::string& text, const std::string& key) {
    const std::string before = "\"" + key + R"(": ")";
    const std::size_t value = text.find(before) + before.size();
    // The middle of the value: for "en" that is index 1, which gives "ex". Both replacement
    // letters belong to the Base64 alphabet and need no escaping, so the file stays well formed
    // and just the content is wrong.
    const std::size_t at = value + (text.find('"', value) - value) / 2;
    std::string changed = text;
    changed[at] = changed[at] == 'x' ? 'y' : 'x';
    return changed;
}

/// What the damage does to the file, what the player is to hear of it, and the EX that comes back: the
/// whole save from the last good start, or the one thing that the damaged member holds.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
    const char* told;
    // Damage to another field leaves the save's own 100 + 50 EX. Where EX itself or the whole file
    // is lost, the entry gives the 100 of the copy.
    int ex = 150;
};

constexpr const char* kWhole = "from your last start";

/// The ids of two gifts that were paid.
constexpr const char* kGiftsReceived = "300@1700000000,500@1700086400";

/// The file as the disk leaves it when it lost all that it held but its length.
std::string Zeros(const std::string& text) {
    return std::string(text.size(), '\0');
}

// The first entry has to stay first, since other tests take kDamages[0] as the loss of the whole
// file. The byte 0xFF occurs in no valid UTF-8 and here also takes the place of the key's closing
// quote and colon, yet only EX may be lost. 2^40 does not fit a 32-bit int.
const Damage kDamages[] = {
    {"nothing but zeros", Zeros, kWhole, 100},
    {"a bad byte", [](const std::string& text) { return Replaced(text, R"("EX":)", "\"EX\xFF"); },
     "last start:\nEX", 100},
    {"a bad byte in the id",
     [](const std::string& text) { return Replaced(text, R"("U": ")", R"("U": "#)"); },
     "last start:\nplayer"},
    {"an id of the wrong shape", [](const std::string& text) { return WithField(text, "U", "not/an/id"); },
     "last start:\nplayer"},
    {"a bool", [](const std::string& text) { return Replaced(text, R"("en")", "true"); },
     "last start:\nsettings"},
    {"2^40", [](const std::string& text) { return Replaced(text, R"("en")", "1099511627776"); },
     "last start:\nsettings"},
    {"a language changed on the disk",
     [](const std::string& text) { return Replaced(text, R"("en")", R"("fr")"); }, "last start:\nsettings"},
    {"an object", [](const std::string& text) { return Replaced(text, R"("en")", R"({"a": 1})"); },
     "last start:\nsettings"},
};

struct DamagedSave : testing::Test {
    DriverSettings Settings() const { return {.dataFolder = folder->Path(), .isOffline = true}; }
    std::string SavePath() const { return folder->Path("preferences.json"); }

    /// Starts a game, earns `ex` in it and quits. Returns the player's id.
    std::string Play(int ex) {
        // The result is built before the game is destroyed, so by the time the caller has the id
        // the quit is over and the file can be edited.
        const Driver game(Settings());
        DB::instance().AddExNum(ex);
        return game.Value("user").AsString();
    }

    /// Returns the damaged text.
    std::string Spoil(const Damage& damage) {
        const std::string spoilt = damage.spoil(files::Read(SavePath()));
        files::Replace(SavePath(), spoilt);
        return spoilt;
    }

    /// Expects the dialog to say `told`, and to name a file that holds what was found as it was.
    void ExpectTold(const Driver& game, const std::string& told, const std::string& spoilt) const {
        const std::string dialog = game.Value("dialog").AsString();
        EXPECT_THAT(dialog, HasSubstr(told));
        // The file name runs from "preferences.json" to the end of its line. When the dialog names
        // none, find gives npos; min turns that into the length, so substr yields an empty name
        // instead of throwing.
        const std::string name = dialog.substr(std::min(dialog.find("preferences.json"), dialog.size()));
        EXPECT_EQ(files::Read(folder->Path(name.substr(0, name.find('\n')))), spoilt);
    }

    // Written by the game at a start that finds the save good, with what the save held then. It
    // therefore lags one session behind: after games that earn 100 and 50 EX it holds 100.
    std::string CopyPath() const { return SavePath() + ".last-good"; }

    /// The player closes the notice, which is then not shown again.
    static void Close(Driver& game) { game.Run("tap btnOk"); }

    /// Two games: the copy of the last good start holds 100 EX, 900 COIN and one login, the save 150 EX.
    std::string PlayTwice() {
        folder.emplace();
        std::string id;
        {
            const Driver game(Settings());
            id = game.Value("user").AsString();
            DB& db = DB::instance();
            db.AddExNum(100);
            db.CurrentCoin = 900;
            db.CurrentFreeX = 25;
            db.connect->connectLocal->SaveChangeParam();
            db.dbMis.SaveRecord(0, 1234);
            db.dbTrick.TrickExps[1] = 77;
            db.dbTrick.saveStrTrickExpsByAry();
            Vorlix::WriteEnc("RECEIVED_GIFTS", kGiftsReceived);
        }
        // This start makes the copy before the 50 EX are earned. The same id shows that the player
        // was loaded, not made anew.
        EXPECT_EQ(Play(50), id);
        return id;
    }

    void Edit(const std::function<std::string(const std::string&)>& edit, const std::string& path) const {
        files::Replace(path, edit(files::Read(path)));
    }

    int KeptCopies() const {
        return static_cast<int>(std::ranges::count_if(
            files::List(folder->Path()),
            [](const std::string& name) { return name.starts_with("preferences.json.unreadable"); }));
    }

    // Empty until a test calls emplace or PlayTwice; Settings and SavePath dereference it and must
    // come later. Emplacing again destroys the old TempDir, so no game may still be running in it.
    std::optional<TempDir> folder;
};

/// A field, what the player calls it, and whether the game holds what the last good start held, so many
/// starts after the damage.
struct Field {
    const char* key;
    const char* told;
    // The number counts the starts since the damaged one, which is 0. Only the login count depends
    // on it.
    std::function<bool(const DB&, int)> isBack;
    // Set where only the seal can reveal the change; the round without seals skips the field.
    bool needsSeals = false;
};

// The expected values are those of the copy, not of the save: EX is 100 rather than 150. The copy
// holds one login and the start that restores it adds its own, so LOGIN_COUNT is 2 there and 3 at
// the next start.
const Field kFields[] = {
    {"EX", "EX", [](const DB& db, int) { return db.CurrentEx == 100; }},
    {"LOGIN_COUNT", "player", [](const DB& db, int starts) { return db.LoginCount == 2 + starts; }},
    {"COIN", "COIN", [](const DB& db, int) { return db.CurrentCoin == 900; }},
    {"FREE_X", "X", [](const DB& db, int) { return db.CurrentFreeX == 25; }},
    {"WEAR", "clothes", [](const DB& db, int) { return db.StrWear == Wear::kDefaultText; }},
    {"UNLOCK_WEAR", "clothes", [](const DB& db, int) { return db.ClothUnlocks[0][0] == 1; }},
    {"COUNT_BATTLE", "battles", [](const DB& db, int) { return db.CountBattle == 0; }},
    {"MISSION_RECORD", "missions", [](const DB& db, int) { return db.dbMis.Records[0] == 1234; }},
    {"TRICK_EXP", "tricks", [](const DB& db, int) { return db.dbTrick.TrickExps[1] == 77; }},
    // What keeps a gift from being paid twice.
    {"RECEIVED_GIFTS", "gifts",
     [](const DB&, int) { return Vorlix::ReadEncString("RECEIVED_GIFTS") == kGiftsReceived; }},
    // Without seals, a language that reads as another is taken at its word.
    {"Language", "settings", [](const DB& db, int) { return db.Lang == "en"; }, true},
};

TEST_F(DamagedSave, AFieldThatIsDamagedComesBackFromTheLastGoodStartAndIsNamed) {
    for (const bool isSealed : {true, false}) {
        for (const Field& field : kFields) {
            if (field.needsSeals && !isSealed) continue;
            SCOPED_TRACE(std::string(field.key) + (isSealed ? "" : " without seals"));
            const std::string id = PlayTwice();
            if (!isSealed) {
                Edit(WithoutSeals, SavePath());
                Edit(WithoutSeals, CopyPath());
            }
            Edit([&](const std::string& text) { return WithCharacterChanged(text, field.key); }, SavePath());
            // Taken before the start, which writes the repaired field back over this text.
            const std::string spoilt = files::Read(SavePath());
            {
                Driver game(Settings());
                EXPECT_EQ(game.Value("user"), id);
                EXPECT_TRUE(field.isBack(DB::instance(), 0));
                ExpectTold(game, std::string("last start:\n") + field.told, spoilt);
                EXPECT_EQ(game.Errors(), 0);
                Close(game);
            }
            // It was written back, and the copy moves on.
            const Driver game(Settings());
            EXPECT_TRUE(field.isBack(DB::instance(), 1));
            EXPECT_EQ(game.Value("dialog"), "");
            EXPECT_EQ(KeptCopies(), 1);
        }
    }
}

TEST_F(DamagedSave, AFieldThatStaysDamagedHoldsTheCopyBackNoLonger) {
    PlayTwice();
    Edit([](const std::string& text) { return WithCharacterChanged(text, "COUNT_BATTLE"); }, SavePath());
    int logins = 0;
    // Each Driver is a temporary that dies at the end of the statement, so the five games run one
    // after another.
    for (int start = 0; start < 5; ++start) logins = Driver(Settings()).Value("logins").AsInt();
    Spoil(kDamages[0]);
    const Driver game(Settings());
    EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(kWhole));
    // The copy made at the fifth start lacks that start's login, and the start after the loss adds
    // one of its own, so the counts agree. A copy stuck at the first damage would give a lower
    // number.
    EXPECT_EQ(game.Value("logins"), logins);
}

TEST_F(DamagedSave, AFieldThatNoCopyHoldsStartsAfreshIsToldAtEachStartAndIsKeptOnce) {
    PlayTwice();
    for (const std::string& path : {SavePath(), CopyPath()})
        Edit([](const std::string& text) { return WithCharacterChanged(text, "WEAR"); }, path);
    for (int start = 0; start < 6; ++start) {
        const Driver game(Settings());
        // The 150 EX show that the rest of the save is still used. Nothing brings the clothes
        // back, so the notice returns each time, but the six starts set aside just one damaged
        // file.
        EXPECT_EQ(DB::instance().CurrentEx, 150);
        EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("start afresh:\nclothes"));
    }
    EXPECT_EQ(KeptCopies(), 1);

    // The copy that takes the place of a whole save says the same.
    Spoil(kDamages[0]);
    // The copy has the same damaged clothes, so this notice must tell both the whole return and
    // what even the copy could not give.
    const Driver game(Settings());
    EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(kWhole));
    EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("start afresh:\nclothes"));
}

TEST_F(DamagedSave, ARestoredSaveTakesInTheClipsThatTheFolderHolds) {
    PlayTwice();
    {
        const Driver game(Settings());
        DB& db = DB::instance();
        db.SlotNum = 4;
        Vorlix::WriteEnc("SLOT", db.SlotNum);
        // The copy was made as this game started, before the clip. Once the save is lost, the clip
        // has to be found through what the folder holds.
        db.SelectVideoSlot = 3;
        files::Replace(db.GetReplayJsonPath(3), "{}");
        const InfoMyVideo clip{.makeDate = "2026-04-01 12:00:0", .detail = "OLLIE"};
        db.SaveVideoInfo(&clip);
    }
    Spoil(kDamages[0]);
    // The second start must give the same list, with no clip lost or added twice.
    for (const bool isFirst : {true, false}) {
        const Driver game(Settings());
        const DB& db = DB::instance();
        ASSERT_EQ(db.ListMyVideo.size(), 1u);
        EXPECT_EQ(db.ListMyVideo[0].slotId, 3);
        EXPECT_EQ(db.SlotNum, 4);
        if (isFirst) {
            EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("Settings and language are those of"));
        }
    }
}

TEST_F(DamagedSave, ARestoredSaveKeepsTheObjectsBoughtSinceInThePark) {
    PlayTwice();
    int objects = 0;
    {
        const Driver game(Settings());
        DB& db = DB::instance();
        // Three more of an object of which the player owned five, three of them in the park.
        ASSERT_TRUE(db.SetStrJib(text::ReplaceAll(db.StrUnlockJib, "43,5,", "43,6,")));
        db.connect->connectLocal->SaveUnlockJib();
        Json park = Json::Parse(files::Read(db.GetParkJsonPath()));
        Json records;
        // The old array stays unchanged while the new one grows, so each clone below is offset
        // from the same last record: px lower by 500, 1000 and 1500, b higher by 1, 2 and 3.
        for (const Json& record : park["parkInfo"].Items()) records.Add(record);
        for (int more = 1; more <= 3; ++more) {
            Json record = park["parkInfo"].Items().back();
            record.Set("b", record["b"].AsInt() + more);
            record.Set("px", record["px"].AsInt() - 500 * more);
            records.Add(std::move(record));
        }
        park.Set("parkInfo", std::move(records));
        files::Replace(db.GetParkJsonPath(), park.Dump());
        // The running game has not loaded the objects added to the file, so the three are counted
        // by hand.
        objects = game.Value("objects").AsInt() + 3;
    }
    Spoil(kDamages[0]);
    const Driver game(Settings());
    EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(kWhole));
    EXPECT_EQ(game.Value("objects"), objects);
}

TEST_F(DamagedSave, ASaveOfNullsButTheIdComesBackFromTheCopy) {
    for (const bool isSealed : {true, false}) {
        SCOPED_TRACE(isSealed);
        const std::string id = PlayTwice();
        if (!isSealed) {
            Edit(WithoutSeals, SavePath());
            Edit(WithoutSeals, CopyPath());
        }
        Edit(
            [](const std::string& text) {
                // The result is still valid JSON with a readable id, so nothing fails to parse;
                // the nulls themselves must count as damage. In the sealed round the seals become
                // null as well.
                const Json stored = Json::Parse(text);
                Json::Object nulls;
                for (const auto& [key, value] : stored.Members())
                    nulls.emplace_back(key, key == "U" ? value : Json());
                return Json(std::move(nulls)).DumpIndented();
            },
            SavePath());
        const Driver game(Settings());
        EXPECT_EQ(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 100);
        EXPECT_EQ(DB::instance().CurrentCoin, 900);
        EXPECT_THAT(game.Value("dialog").AsString(),
                    HasSubstr("Taken from the copy of your last start:\nEX, COIN"));
    }
}

TEST_F(DamagedSave, TheLastGoodStartTakesItsPlaceAndThePlayerIsToldWhatIsMissing) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        folder.emplace();
        const std::string id = Play(100);
        EXPECT_EQ(Play(50), id);
        const std::string spoilt = Spoil(damage);
        // A damaged field costs only what it holds.
        for (const bool isFirst : {true, false}) {
            Driver game(Settings());
            EXPECT_EQ(game.Value("user"), id);
            EXPECT_EQ(DB::instance().CurrentEx, damage.ex);
            if (isFirst) {
                ExpectTold(game, damage.told, spoilt);
                Close(game);
            } else {
                EXPECT_EQ(game.Value("dialog"), "");
            }
        }
    }
}

TEST_F(DamagedSave, BeforeTheSecondStartThePlayerAsMadeTakesItsPlace) {
    folder.emplace();
    const std::string id = Play(100);
    // Only one start has happened, so the copy dates from before the 100 EX were earned. The
    // player keeps the id but has 0 EX.
    const std::string spoilt = Spoil(kDamages[0]);
    const Driver game(Settings());
    EXPECT_EQ(game.Value("user"), id);
    EXPECT_EQ(DB::instance().CurrentEx, 0);
    ExpectTold(game, "may be missing", spoilt);
}

TEST_F(DamagedSave, OnlyWithoutAReadableCopyIsANewPlayerMadeAndToldSo) {
    for (const bool isCopyDamaged : {false, true}) {
        SCOPED_TRACE(isCopyDamaged);
        folder.emplace();
        Play(100);
        const std::string id = Play(0);
        // A lone brace is JSON that ends too early: a copy that exists but cannot be read must
        // count the same as none at all.
        isCopyDamaged ? files::Replace(SavePath() + ".last-good", "{")
                      : files::Remove(SavePath() + ".last-good");
        const std::string spoilt = Spoil(kDamages[0]);
        const Driver game(Settings());
        EXPECT_NE(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 0);
        ExpectTold(game, "no\nearlier copy", spoilt);
    }
}

/// What a start makes of the save, each thing under the name that a dialog gives it.
std::vector<std::pair<std::string, std::string>> Outcome() {
    const DB& db = DB::instance();
    // The order must stay fixed, as results are compared by index, and the names must be the
    // dialog's own words. Values are joined into one text where a single name covers several of
    // them.
    return {{"EX", std::to_string(db.CurrentEx)},
            {"COIN", std::to_string(db.CurrentCoin)},
            {"X", std::to_string(db.CurrentFreeX) + "/" + std::to_string(db.CurrentChargedX)},
            {"player", db.UserID + "/" + db.UserDisplayName + "/" + std::to_string(db.LoginCount)},
            {"clothes", db.StrWear + "/" + db.StrUnlockWear},
            {"tricks", db.dbTrick.StrTrick + "/" + db.dbTrick.StrTrickExp},
            {"park", db.StrUnlockJib},
            {"battles", db.CurrentRankHistory + "/" + std::to_string(db.CountBattle)},
            {"missions", db.dbMis.strRecords},
            {"videos", std::to_string(db.SlotNum) + "/" + std::to_string(db.ListMyVideo.size())},
            {"settings", fmt::format("{}/{}/{}/{}", db.Lang, db.IsSound, db.IsBot, db.IsFpsFull)}};
}

/// The lines and comma-separated names of a dialog.
std::set<std::string> Words(const std::string& dialog) {
    // Whole words are compared because a plain search for "X" would also find it inside "EX" and
    // let a missing notice pass.
    std::set<std::string> words;
    for (const std::string& line : text::Split(dialog, '\n')) {
        for (const std::string& word : text::Split(line, ',')) words.insert(std::string(text::Trim(word)));
    }
    return words;
}

TEST_F(DamagedSave, EveryBitThatTheDiskChangesComesBackOrIsToldOf) {
    const std::string id = PlayTwice();
    const TempDir sound;
    std::filesystem::copy(folder->Path(), sound.Path(), std::filesystem::copy_options::recursive);
    const auto restart = [&] {
        folder.emplace();
        std::filesystem::copy(sound.Path(), folder->Path(), std::filesystem::copy_options::recursive);
    };
    restart();
    // What an undamaged start gives, its own login included, so that the later starts can be
    // compared with it directly.
    const auto whole = [&] {
        const Driver game(Settings());
        return Outcome();
    }();

    // The standard fixes the numbers that mt19937 yields for a seed, while distributions may
    // differ between libraries; plain remainders keep the sequence repeatable.
    std::mt19937 random(2026);
    const std::string text = files::Read(sound.Path("preferences.json"));
    int readable = 0, silent = 0;
    for (int flip = 0; flip < 40; ++flip) {
        const std::size_t at = random() % text.size();
        const int bit = static_cast<int>(random() % 8);
        SCOPED_TRACE(fmt::format("bit {} of byte {}, in {}", bit, at, text.substr(at > 8 ? at - 8 : 0, 16)));
        restart();
        std::string spoilt = text;
        // Flips exactly one bit: bit 3 turns 'e' (0x65) into 'm' (0x6D).
        spoilt[at] = static_cast<char>(spoilt[at] ^ (1 << bit));
        files::Replace(SavePath(), spoilt);

        const Driver game(Settings());
        const std::string dialog = game.Value("dialog").AsString();
        const bool isWhole = dialog.find(kWhole) != std::string::npos;
        readable += isWhole ? 0 : 1;
        silent += dialog.empty() ? 1 : 0;
        EXPECT_EQ(game.Value("user"), id);
        const auto outcome = Outcome();
        for (std::size_t thing = 0; thing < whole.size(); ++thing) {
            // After a whole return, older values are expected and the notice covers them all.
            // Otherwise a thing that differs must be named in the dialog.
            if (outcome[thing] == whole[thing] || isWhole) continue;
            EXPECT_TRUE(Words(dialog).contains(whole[thing].first))
                << whole[thing].first << " was " << whole[thing].second << " and is " << outcome[thing].second
                << ", and the dialog says:\n"
                << dialog;
        }
    }
    // For information only; no expectation rests on these counts.
    std::cout << readable << " of 40 changed bits left the save readable, " << silent << " came back whole\n";
}

/// Set while it lives.
struct StorePassword {
    explicit StorePassword(const char* password) { ::setenv(kName, password, 1); }
    ~StorePassword() { ::unsetenv(kName); }
    static constexpr const char* kName = "TARNWICK_STORE_PASSWORD";
};

std::map<std::string, std::string> Contents(const TempDir& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        // Contents are compared, not times, so a rewrite with equal bytes goes unnoticed, while an
        // added, removed or changed file shows.
        if (entry.is_regular_file()) contents[entry.path()] = files::Read(entry.path());
    }
    return contents;
}

TEST_F(DamagedSave, AnotherStorePasswordIsNamedAndNothingIsWritten) {
    // Older builds wrote the battle window under whatever password they were given.
    for (const bool hasFieldsUnderIt : {false, true}) {
        SCOPED_TRACE(hasFieldsUnderIt);
        folder.emplace();
        Play(0);
        // The copy holds 0 EX and the save 100, so 100 at the end proves that the save itself was
        // read.
        const std::string id = Play(100);
        if (hasFieldsUnderIt) {
            std::string text = files::Read(SavePath());
            // These two fields do open under the other password, but that must not make the game
            // accept it and write.
            for (const char* key : {"COUNT_BATTLE", "CB_RECOVER"})
                text = WithField(text, key, "0", "another password");
            files::Replace(SavePath(), text);
        }
        const auto before = Contents(*folder);
        {
            // Declared before the game, so the variable is set when the game starts and stays
            // until it has closed.
            const StorePassword another("another password");
            Driver game(Settings());
            EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("TARNWICK_STORE_PASSWORD"));
            // Gives a background write time to happen before the folder is compared.
            game.Run("wait 2");
        }
        EXPECT_EQ(Contents(*folder), before);

        // The battle window comes back from the last good start, where it opened.
        const Driver game(Settings());
        EXPECT_EQ(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 100);
        EXPECT_EQ(game.Errors(), 0);
        // Under the right password the two foreign fields do not open, so battles are named
        // exactly in that round.
        EXPECT_EQ(game.Value("dialog").AsString().find("battles") != std::string::npos, hasFieldsUnderIt);
    }
}

}  // namespace
}  // namespace tw
