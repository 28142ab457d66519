#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class SkaterEdit;
class SkinnedMeshRenderer;

/// Dresses the man's or the woman's body of a SkaterEdit, and keeps what it wears as numbers.
class Avater final : public Component {
public:
    /// Head items below the first cap are hair styles, and tops below the first outer wear T-shirts.
    static constexpr int kFirstCap = 6, kKnit = 8, kFirstOuter = 7, kHoodie = 9, kFirstThinShoes = 5;

    /// Whether those tops are worn open over the T-shirt.
    static constexpr bool ShowsInner(int tops, int type) {
        return tops >= kFirstOuter && (type == 2 || (tops == kHoodie && type == 1));
    }
    static std::string ShoesTexture(int n);
    static std::string DeckTexture(int n);

    int numThisPerson = 0;         ///< 0 the man's, 1 the woman's.
    Handle<SceneObject> skaterTr;  ///< The part models are made below it.
    Handle<SkaterEdit> skedi;

    int numCurrentTexHeads = 2;
    int numCurrentTexTops = 1;
    int numCurrentTexPants = 2;
    int numCurrentTexShoes = 0;
    int numCurrentTexDecks = 0;
    int InnerTexture = 1;  ///< The T-shirt, also under outer wear.
    int bousiColor = 2;    ///< Of the headwear.
    int hairColor = 1;
    int outerColor = 0;
    int innerColor = 0;
    int pantsColor = 4;
    int outerType = 0;
    int innerType = 0;
    int capType = 0;
    int knitType = 0;

    /// The models that are loaded.
    std::string strCurrentPrefabHeads = "hair_m2";
    std::string strCurrentPrefabTops = "tops_m1_tp0";
    std::string strCurrentPrefabPants = "pants_m2";

    void ChangeHeads(int n);
    void ChangeTops(int n);
    void ChangePants(int n);
    void ChangeShoes(int n, SceneObject& shoes, SceneObject& shoes_thin);
    void ChangeDecks(int n);
    void ChangeColorHeads(int n);
    void ChangeColorTops(int n);
    void ChangeColorPants(int n);
    void ChangeTypeHeads(int n);
    void ChangeTypeTops(int n);

    /// Makes the next changes load their models again.
    void ResetPrefabName();
    /// The numbers only; they are worn when the body is next shown.
    void ResetDefault(bool reset_man);

    int GetMainColorHeads() const { return WearsHeadwear() ? bousiColor : hairColor; }
    int GetMainColorTops() const { return WearsOuter() ? outerColor : innerColor; }
    int GetMainColorPants() const { return pantsColor; }
    int GetCurrentTypeHeads() const;
    int GetCurrentTypeTops() const { return WearsOuter() ? outerType : innerType; }

    /// Whether a picture of the face would differ from one of the saved look.
    bool IsChangeFace() const;
    /// Whether anything that is worn is not owned.
    bool IsWearingUnlock() const;
    /// Makes this look the one that DB holds.
    void ReserveTextures() const;

    void OnCreate() override;

private:
    bool IsWoman() const { return numThisPerson == 1; }
    bool WearsHeadwear() const { return numCurrentTexHeads >= kFirstCap; }
    bool WearsCap() const { return WearsHeadwear() && numCurrentTexHeads < kKnit; }
    bool WearsOuter() const { return numCurrentTexTops >= kFirstOuter; }
    bool IsHoodUp() const { return numCurrentTexTops == kHoodie && outerType == 2; }

    std::string HeadModel() const;
    std::string TopsModel() const;
    SkinnedMeshRenderer& Replace(const Handle<SkinnedMeshRenderer>& worn, const std::string& model);
    void WearHead();
    void WearTops();
    void FitHeadToHood();
};

}  // namespace tw
