// Whole games that start on a damaged or foreign save.

#include <filesystem>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/files.hpp"
#include "state/db.hpp"
#include "store/v_conversion_extensions.hpp"
#include "store/v_crypto_extensions.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::HasSubstr;

std::string Replaced(std::string text, const std::string& part, const std::string& by) {
    return text.replace(text.find(part), part.size(), by);
}

/// The field's value replaced by `value`, encrypted as the store writes it under `password`.
std::string WithField(const std::string& text, const std::string& key, std::string_view value,
                      std::string_view password = VCryptoExtensions::PublicKey2Str()) {
    const std::string before = "\"" + key + R"(": ")";
    const std::size_t from = text.find(before) + before.size();
    return text.substr(0, from) +
           VConversionExtensions::ToBase64(VCryptoExtensions::EncryptStringWithAES(value, password)) +
           text.substr(text.find('"', from));
}

/// What the damage does to the file, and what the player is to hear of it: the whole save from the
/// last good start, or the one thing that a damaged field holds.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
    const char* told;
};

constexpr const char* kWhole = "from your last start";

const Damage kDamages[] = {
    {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, kWhole},
    {"a bad byte", [](const std::string& text) { return Replaced(text, ":", "\xFF"); }, kWhole},
    {"a bad byte in the id",
     [](const std::string& text) { return Replaced(text, R"("U": ")", R"("U": "#)"); },
     "last start:\nplayer"},
    {"an id of the wrong shape", [](const std::string& text) { return WithField(text, "U", "not/an/id"); },
     "last start:\nplayer"},
    {"a bool", [](const std::string& text) { return Replaced(text, R"("en")", "true"); }, kWhole},
    {"2^40", [](const std::string& text) { return Replaced(text, R"("en")", "1099511627776"); }, kWhole},
    {"a language changed on the disk",
     [](const std::string& text) { return Replaced(text, R"("en")", R"("fr")"); }, "last start:\nsettings"},
    {"an object", [](const std::string& text) { return Replaced(text, R"("en")", R"({"a": 1})"); }, kWhole},
};

struct DamagedSave : testing::Test {
    DriverSettings Settings() const { return {.dataFolder = folder->Path(), .isOffline = true}; }
    std::string SavePath() const { return folder->Path("preferences.json"); }

    /// Starts a game, earns `ex` in it and quits. Returns the player's id.
    std::string Play(int ex) {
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
        const std::string name = dialog.substr(std::min(dialog.find("preferences.json"), dialog.size()));
        EXPECT_EQ(files::Read(folder->Path(name.substr(0, name.find('\n')))), spoilt);
    }

    std::optional<TempDir> folder;
};

TEST_F(DamagedSave, TheLastGoodStartTakesItsPlaceAndThePlayerIsToldWhatIsMissing) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        folder.emplace();
        const std::string id = Play(100);
        EXPECT_EQ(Play(50), id);
        const std::string spoilt = Spoil(damage);
        // A damaged field costs only what it holds.
        const int ex = damage.told == kWhole ? 100 : 150;
        for (const bool isFirst : {true, false}) {
            const Driver game(Settings());
            EXPECT_EQ(game.Value("user"), id);
            EXPECT_EQ(DB::instance().CurrentEx, ex);
            if (isFirst) {
                ExpectTold(game, damage.told, spoilt);
            } else {
                EXPECT_EQ(game.Value("dialog"), "");
            }
        }
    }
}

TEST_F(DamagedSave, BeforeTheSecondStartThePlayerAsMadeTakesItsPlace) {
    folder.emplace();
    const std::string id = Play(100);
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
        isCopyDamaged ? files::Replace(SavePath() + ".last-good", "{")
                      : files::Remove(SavePath() + ".last-good");
        const std::string spoilt = Spoil(kDamages[0]);
        const Driver game(Settings());
        EXPECT_NE(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 0);
        ExpectTold(game, "no\nearlier copy", spoilt);
    }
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
        const std::string id = Play(100);
        if (hasFieldsUnderIt) {
            std::string text = files::Read(SavePath());
            for (const char* key : {"COUNT_BATTLE", "CB_RECOVER"})
                text = WithField(text, key, "0", "another password");
            files::Replace(SavePath(), text);
        }
        const auto before = Contents(*folder);
        {
            const StorePassword another("another password");
            Driver game(Settings());
            EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("TARNWICK_STORE_PASSWORD"));
            game.Run("wait 2");
        }
        EXPECT_EQ(Contents(*folder), before);

        // The battle window comes back from the last good start, where it opened.
        const Driver game(Settings());
        EXPECT_EQ(game.Value("user"), id);
        EXPECT_EQ(DB::instance().CurrentEx, 100);
        EXPECT_EQ(game.Errors(), 0);
        EXPECT_EQ(game.Value("dialog").AsString().find("battles") != std::string::npos, hasFieldsUnderIt);
    }
}

}  // namespace
}  // namespace tw
