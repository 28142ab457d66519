#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class BattleManager;
class Button;
class Label;
class Picture;
class Skater;
class UIDialog;

/// The screen of a battle: the live ranking, the entry list, the result, and what is said in between.
/// Only the BattleManager drives it.
class UIBattle final : public Component {
public:
    static constexpr int kRows = 10;
    static constexpr const char* kBlank = "-----";
    static constexpr Color kOwnColor{0, 1, 1, 1};

    template <class T>
    using Rows = std::array<Handle<T>, kRows>;

    Handle<BattleManager> battleManager;
    Handle<UIDialog> dialog;

    Handle<SceneObject> goRankList;
    Rows<Label> txRanks, txNames, txScores;

    Handle<SceneObject> goEntryList;
    Rows<Picture> imgEntryFaces;
    Rows<Label> txEntryNames, txEntryClass;
    std::array<Handle<Label>, 3> txAchieves;

    Handle<SceneObject> goRankListR;
    Rows<Picture> imgResultFaces;
    Rows<Label> txNamesR, txScoresR, txResultClass;
    Handle<Label> txMyRank;
    Handle<SceneObject> goTips, goTipsTxJa, goTipsTxEn;

    Handle<SceneObject> goMessage;
    Handle<Label> txMessage;
    Handle<SceneObject> goBump;
    Handle<Label> txBumpMe, txBumpMeNum, txBumpYou, txBumpYouNum;
    Color colorBumpWin = kWhite, colorBumpLose = kWhite;

    Handle<Button> btnEnd, btnLeave;

    /// The player's own rows stand out.
    static Color ColorOf(const Skater& skater);

    void Init();

    /// Row `r` counts from 1 and `ind` from 0; one that is not there is ignored.
    void SetList(int r, const std::string& n, const std::string& s);
    void SetColor(int ind, Color color);
    void ResetListBySkaters();
    void RemoveList();

    void ShowMes(const std::string& mes, Color color);
    void ShowBump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on,
                  int res);

    /// Fills the entry list. From now on nobody may leave.
    void LoadEntryThumbnail();
    void ShowEntryList(bool isshow);
    bool IsShowEntryList() const;

    void ShowResult(const std::vector<int>& rankOrder, int myrank);
    /// The middle of the room that the result list leaves free, as a share of the screen's width.
    float ResultOpenCentre() const;
    void ShowEndButton();

    void OnStart() override;
    void OnFrame() override;

private:
    /// Shows it for a while, after which the delayed call of that name hides it.
    void PopUp(std::string_view removal, SceneObject& popup);
    void ShowResultRow(int row, const Skater& skater);
    void endBattle();
    void leaveBattle();
    void StopOwnSkater();

    /// Whose face each of `imgEntryFaces` shows; DB::Skaters closes up when a player leaves.
    Rows<Skater> entrants_;
};

}  // namespace tw
