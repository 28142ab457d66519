#pragma once

#include <array>
#include <string>

#include "engine/scene/scene_object.hpp"

namespace tw {

class Avater;
class Skater;
class SkinnedMeshRenderer;
class SKINS;
struct Wear;

/// Gives a skater, or a screen's preview model, its body and clothes. AddLook makes one.
class SkaterEdit final : public Component {
public:
    /// The values of `numCurrentPerson`. Only computer skaters have the plain bodies.
    enum Body { kMan, kWoman, kRobot, kSkeleton, kBear, kPlainMan, kPlainWoman };

    Handle<Skater> skater;  ///< Empty on a preview model.
    Handle<Avater> avMan, avWomen;
    Handle<Avater> avater;         ///< The one in use.
    Handle<SceneObject> goPerson;  ///< The body model, a child of this object.
    Handle<SkinnedMeshRenderer> defHeads, defTops, defPants, defShoes, defDecks;
    Handle<SceneObject> goShoes;
    Handle<SkinnedMeshRenderer> ShoesThin;
    bool IsUI = false;

    int numCurrentPerson = kMan;
    /// How much of a human body the tops and the pants hide.
    std::string numCurrentPersonTP = "t0p0";
    /// Kept for each body that a look can name.
    std::array<int, 5> skinColors{2, 2, 0, 0, 2};
    std::array<int, 5> eachDecks{};

    /// Binds the body and the parts that the template came with.
    void SetSkater();

    // These three may replace the body model; then the caller runs Skater::SetReceiver again.

    void SetAllTex(const Wear& texs);
    /// `tp` is a variant, or "keep".
    void ChangePersons(int n, const std::string& tp);
    /// Chooses the variant that suits the clothes.
    void DesideBody();

    void ChangeColorPersons(int n);
    void ChangeHeads(int n);
    void ChangeColorHeads(int n);
    void ChangeTypeHeads(int n);
    void ChangeTops(int n);
    void ChangeColorTops(int n);
    void ChangeTypeTops(int n);
    void ChangePants(int n);
    void ChangeColorPants(int n);
    void ChangeShoes(int n);
    void ChangeDecks(int n);

    void SetPose();
    /// Gives the human that is not shown, or both, the first look again.
    void ResetOtherAvaterDefault(bool isall);

    bool IsHuman() const { return numCurrentPerson <= kWoman; }
    int GetMainColorPersons() const;
    int GetMainColorHeads() const;
    int GetMainColorTops() const;
    int GetMainColorPants() const;
    int GetCurrentTypeHeads() const;
    int GetCurrentTypeTops() const;

    template <class T>
    T* GetComponentByModel() const {
        return goPerson->Find<T>();
    }

    /// The registry's entry, which is this figure's when it returns, whoever had it before.
    SKINS& GetSkins();

private:
    void ReplaceBody(int n);
    void DressBody();
    void RebindSkater();
    void PutOnHead(const Wear& texs);
    void PutOnTops(const Wear& texs);
    void Register(SKINS& skins) const;
};

}  // namespace tw
