/*
 * Builds a figure that can be dressed and takes still pictures of it. AddLook puts body, clothes
 * and swappers together, and AddPreviewFigure readies the result for a screen. ShotOfLook wraps
 * such a figure in a build step, and the portraits are snapshots of that shot. A look has to be
 * dressed before it is posed, and the parts must exist before they are given a layer.
 */
#include "skater/figures.hpp"

#include "content/figure/skeleton.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skins.hpp"
#include "state/wear.hpp"
#include "ui/avater.hpp"

namespace tw {
namespace {

// With the crown at 1.77, the top at 1.84 leaves 0.07 of room above the head.
constexpr Bounds kHeadAndShoulders{{-0.17f, 1.39f, -0.02f}, {0.17f, 1.84f, 0.06f}};

SkinnedMeshRenderer& AddPart(SceneObject& clothes, const std::string& model) {
    return *clothes.GetScene()
                .Instantiate("Prefab/chara/" + model, &clothes)
                .FindInChildren<SkinnedMeshRenderer>();
}

void AddSwapper(SkaterEdit& look, SceneObject& clothes, SkaterEdit::Body body) {
    const bool isMan = body == SkaterEdit::kMan;
    auto& swapper = look.Object().AddChild(isMan ? "attachAvaterMan" : "attachAvaterWomen").Add<Avater>();
    swapper.numThisPerson = body;
    swapper.skaterTr = clothes;
    swapper.skedi = look;
    swapper.ResetDefault(isMan);
}

}  // namespace

SkaterEdit& AddLook(SceneObject& root) {
    auto& look = root.Add<SkaterEdit>();
    look.goPerson = root.GetScene().Instantiate("Prefab/chara/person_man_t0p0", &root);
    look.defShoes = look.goPerson->Child("Shoes").Get<SkinnedMeshRenderer>();
    look.defDecks = look.goPerson->Child("skateboard").Get<SkinnedMeshRenderer>();

    SceneObject& clothes = root.AddChild("Clothes");
    look.defHeads = AddPart(clothes, "head_m2");
    look.defTops = AddPart(clothes, "tops_m1_tp0");
    look.defPants = AddPart(clothes, "pants_m2");
    look.ShoesThin = AddPart(clothes, "shoes_thin");
    look.ShoesThin->Object().SetActive(false);
    AddSwapper(look, clothes, SkaterEdit::kMan);
    AddSwapper(look, clothes, SkaterEdit::kWoman);
    return look;
}

SkaterEdit& AddPreviewFigure(SceneObject& root) {
    SkaterEdit& look = AddLook(root);
    // Visit reaches the parts that AddLook has just made; run before it, it would find none of
    // them.
    root.Visit([&root](SceneObject& part) { part.layer = root.layer; });
    look.IsUI = true;
    look.SetSkater();
    return look;
}

void StandForFitting(SkaterEdit& look) {
    look.GetComponentByModel<AnimationPlayer>()->Stop();
    // A bone's place in the list is taken as its Bone number, so the list must keep the skeleton's
    // order.
    for (int i = 0; const auto& bone : look.GetSkins().PersonBody->bones) bone->SetLocal(BindPose(Bone{i++}));
    look.goPerson->Child("skateboard").SetActive(false);
}

StudioShot ShotOfLook(const Wear& wear, Bounds focus) {
    // The wear is captured by value, because the step is stored in the shot and may run after the
    // caller's object is gone.
    const auto build = [wear](SceneObject& model) {
        SkaterEdit& look = AddPreviewFigure(model);
        look.SetAllTex(wear);
        StandForFitting(look);
    };
    return {.build = build, .viewAngles = {4, 160, 0}, .focus = focus};
}

TexturePtr FacePortrait(const Wear& wear) {
    // The wear's text is the key, so whatever changes the picture must show in it, or two
    // different looks would share one portrait.
    return Resources::Shared<Texture>("portrait/" + wear.ToText(),
                                      [&] { return Texture::Snapshot(ShotOfLook(wear, kHeadAndShoulders)); });
}

void RegisterDefaultFace() {
    Resources::Register<Texture>("Texture/ui/thm0", [](std::string_view rest) {
        StudioShot shot = ShotOfLook({}, kHeadAndShoulders);
        shot.background = Rgb(0xa9d6f5);
        return rest.empty() ? Texture::Snapshot(shot) : nullptr;
    });
}

}  // namespace tw
