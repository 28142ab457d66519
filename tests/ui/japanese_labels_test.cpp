#include <algorithm>
#include <regex>
#include <set>

#include "engine/render/world_text.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

// Whole texts that the game has always shown so in Japanese, English or not.
const std::vector<std::string> kFixedTexts = {
    "GO!", "FINISH!", "他の人が遊びに来ます\n獲得したEXは共有されます\n公開は[EDIT PARK]へ"};

// Words that stand as they are in both languages: the names of the game's own things and units, and
// the few that the game has always shown in English.
const std::set<std::string> kSameInBoth = {
    "FREE",     "Good",  "NOLLIE",                   // fixed texts of the draw and the videos
    "NEXT",     "POINT", "SCORE",                    // and of the popups of a run
    "FL",       "GR",    "OF",     "NL",   "GS",     // trick types
    "LV",       "class", "EX",     "COIN", "X",      // levels, classes and currencies
    "Tarnwick",                                      // the game's own name
    "OK",       "ID",    "CPU",    "OS",   "m",      // written so in Japanese too
    "English",                                       // the language switch names each language in its own
    "Enter",    "Space", "Tab",    "Esc",  "Shift",  // key caps
};

class JapaneseLabels : public ScreensTest {
protected:
    JapaneseLabels() : ScreensTest({.language = "ja"}) {}

    /// Every Latin word of every label shown, other than what may be so, with the text it stood in.
    void Look(const std::string& script) {
        SCOPED_TRACE(script);
        game.Run(script + "\n wait 0.1");
        std::vector<std::string> names = Names();
        names.insert(names.begin(), kFixedTexts.begin(), kFixedTexts.end());
        static const std::regex kWord("[A-Za-z][A-Za-z.'-]*");
        for (const Handle<Widget>& widget : game.CurrentScene().Get<Canvas>().Shown()) {
            const auto* label = dynamic_cast<const Label*>(widget.Get());
            if (!label) continue;
            std::string text = label->Text();
            for (const std::string& name : names) {
                for (size_t at; !name.empty() && (at = text.find(name)) != std::string::npos;)
                    text.replace(at, name.size(), " ");
            }
            for (std::sregex_iterator word(text.begin(), text.end(), kWord), end; word != end; ++word) {
                const std::string found = word->str();
                if (found.size() > 1 && !kSameInBoth.contains(found)) english[label->Text()] = script;
            }
        }
    }

    /// The names that players, skaters and tricks carry, longest first so that none is cut into.
    std::vector<std::string> Names() const {
        std::vector<std::string> names{Db().UserDisplayName, Db().UserID.substr(0, 10)};
        for (const TrickInfo& trick : Db().dbTrick.TrickInfoes) names.push_back(trick.Name);
        for (const Handle<Skater>& skater : Db().Skaters) {
            if (skater && skater->txmName) names.push_back(skater->txmName->text);
        }
        for (const BotInfo& bot : Db().BotStock) names.push_back(bot.UserDisplayName);
        for (const auto& park : Db().ListParkInfoPick) names.push_back(park.OwnerDisplayName);
        for (const auto& park : Db().ListParkInfoNew) names.push_back(park.OwnerDisplayName);
        std::ranges::sort(names, std::greater{}, &std::string::size);
        return names;
    }

    std::map<std::string, std::string> english;  ///< Text → the script that showed it.
};

TEST_F(JapaneseLabels, EveryScreenSpeaksJapaneseButForNamesAndFixedTexts) {
    Hub().uiSkate->putHowto();
    Db().IsAllowMO = -1;
    Db().CurrentRankHistory = "9,9,9,9,9,9,9,9,9,9";  // A beginner, who is given tips after a battle.
    const std::vector<std::vector<const char*>> tours = {
        {"", "tap btnHowOk", "tap btnHowOk", "tap BtnMenu", "tap btnClass", "tap btnOk\n tap btnSetting",
         "tap btnPolicy", "key escape\n key escape\n tap btnEx", "tap btnAddEx", "tap btnNo",
         "key escape\n tap btnAddCoin"},
        {"tap BtnMenu\n tap btnEditTrick", "tap btnTglManual", "tap btnHowOk", "tap btnNewTrick",
         "tap btnGachaData", "tap btnGachaDataX\n tap btnGet1\n tap btnYes\n until widgets.btnTap true 6",
         "tap btnTap\n until widgets.btnOkSingle true 6", "tap btnOkSingle"},
        {"tap BtnMenu\n tap btnEditPark", "tap btnAdd", "tap btnsThmObject[2]", "tap btnAddPopYes",
         "tap btnCopy\n tap btnUndo", "tap btnTexAll", "tap btnsTabTex[3]",
         "tap btnTexAll\n tap btnReserve\n tap btnOk\n tap btnRelease", "tap btnOk"},
        {"wait 9\n tap btnReplay", "tap btnRepShared\n wait 0.3", "tap btnRepList",
         "tap thmVideoSave[0]\n tap btnYes\n wait 1.5\n tap btnOk\n tap thmVideoSave[0]",
         "tap btnRelease\n wait 0.3\n tap btnOk", "tap btnEdit",
         "tap btnRepBack\n tap btnRepShared\n wait 0.3", "tap btnShPlay"},
        {"tap BtnMenu\n tap btnGoOther\n wait 0.5", "tap thmPark[0]", "key escape\n tap btnTabNew\n wait 0.5",
         "tap btnTabToll", "key escape\n key escape\n tap BtnMenu\n tap btnVisitor"},
        {"tap BtnMenu\n tap btnEditSkater", "tap btnsWearSelect[1]", "tap btnsTex[6]",
         "key escape\n tap btnsWearSelect[3]", "key escape\n tap btnsWearSelect[5]"},
        {"tap BtnMenu\n tap btnGoMission", "tap btns[0]", "tap btnGoMis\n wait 4", "wait 60"},
        {"tap BtnMenu\n tap btnGoOnline", "tap btnBattle\n until scene BattlePark 5",
         "until camera BATTLEPAUSE 60", "until texts.txCountDown GO! 10", "wait 30",
         "until widgets.btnEnd true 80", "tap btnEnd"},
    };
    // The popups of a run: a smooth landing, an award and the levels that it raises.
    Hub().uiSkate->PutScore(true, 1.5f, 300);
    Hub().uiSkate->PutAddEx(5000, 100, 100);
    Look("wait 0.2");
    for (const auto& tour : tours) {
        for (const char* script : tour) Look(script);
        Look("home");
    }
    for (const auto& [text, script] : english)
        ADD_FAILURE() << "English in Japanese: " << text << "\nafter: " << script;
}

}  // namespace
}  // namespace tw
