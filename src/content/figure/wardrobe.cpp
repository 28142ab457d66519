/*
 * Keeps a catalogue of every body, head, garment and board by name, each with a function that
 * makes its mesh and the textures it starts with. RegisterWardrobe opens it to the resource
 * system, where FindPartTemplate and FindMesh look names up. AddBody dresses a model directly, and
 * both ways of adding a part go through AddModel. The catalogue is filled at the first lookup and
 * stays unchanged after that. A mesh's parts and its textures must be in the same order, as each
 * texture becomes one material.
 */
#include "content/figure/wardrobe.hpp"

#include <map>

#include <fmt/format.h>

#include "content/figure/bodies/bodies.hpp"
#include "content/figure/clothes/clothes.hpp"
#include "content/figure/skateboard.hpp"
#include "content/figure/wardrobe_textures.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"

namespace tw {
namespace {

using namespace figure;

struct Model {
    std::string child;
    std::function<std::shared_ptr<Mesh>()> make;
    /// What its parts show until somebody chooses.
    std::vector<std::string> textures;
};

using Catalogue = std::map<std::string, Model, std::less<>>;

constexpr const char *kFirstHair = "heads/hair_mid_c1", *kFirstShirt = "tops/t_muji_white",
                     *kFirstPants = "pants/pants_blue";

char LetterOf(Sex sex) {
    return sex == Sex::Man ? 'm' : 'w';
}

std::shared_ptr<Mesh> MakeHead(Sex sex, int item, int type, bool isHooded) {
    MeshBuilder mesh;
    if (item < kHairStyles) {
        AddHair(mesh, sex, item);
    } else {
        // Hair and headwear are separate parts, so that each has its own material. For a man, from
        // kKnitHat on, the headwear comes first and the hair second; otherwise it is the other way
        // round.
        const int hairPart = sex == Sex::Man && item >= kKnitHat ? 1 : 0;
        AddHairUnderHat(mesh.Part(hairPart), sex);
        AddHeadwear(mesh.Part(1 - hairPart), item, type);
    }
    if (isHooded) TuckUnderHood(mesh);
    // The head is modelled about its own origin. It is appended under PushHead's placement only
    // when complete, so the tuck above still works in the head's own space.
    MeshBuilder placed;
    return BuildSkinned(PushHead(placed).Append(*mesh.Build()));
}

void ListHeads(Catalogue& models, Sex sex) {
    // How many types each item comes in, by item number, so it needs an entry for each up to
    // kBucketHat. A 0 still makes one model, but without the ending: head_m0, yet head_m6_tp0 to
    // head_m6_tp4.
    constexpr int kTypes[] = {0, 0, 0, 0, 0, 0, 5, 5, 3, 0};
    for (int item = 0; item <= kBucketHat; ++item) {
        for (int type = 0; type < std::max(kTypes[item], 1); ++type) {
            const std::string name = fmt::format("head_{}{}{}", LetterOf(sex), item,
                                                 kTypes[item] ? fmt::format("_tp{}", type) : "");
            // Hair alone is one part; headwear brings a second.
            const std::vector<std::string> textures(item < kHairStyles ? 1 : 2, kFirstHair);
            // The function runs long after these loops have ended, so it must hold copies of the
            // sex, item and type.
            models[name] = {"hair", [=] { return MakeHead(sex, item, type, false); }, textures};
            models[name + "_hooded"] = {"hair", [=] { return MakeHead(sex, item, type, true); }, textures};
        }
    }
}

void ListClothes(Catalogue& models, Sex sex) {
    const auto listTops = [&](const std::string& ending, int model, int type, bool isSnug) {
        // These types take a second texture: the hoodie from type 1 on, the shirts from type 2.
        const bool isOpen = model >= kShortShirt && type >= (model == kHoodie ? 1 : 2);
        models[fmt::format("tops_{}{}{}", LetterOf(sex), model, ending)] = {
            "tops", [=] { return MakeTops(sex, model, type, isSnug); },
            std::vector<std::string>(isOpen ? 2 : 1, kFirstShirt)};
    };
    listTops("", 0, 0, false);
    listTops("_tp2s", kHoodie, kHoodUp, true);
    for (const int model : {1, kShortShirt, kLongShirt, kHoodie}) {
        for (int type = 0; type < 3; ++type) listTops(fmt::format("_tp{}", type), model, type, false);
    }
    for (int item = 0; item < 4; ++item) {
        models[fmt::format("pants_{}{}", LetterOf(sex), item)] = {
            "pants", [=] { return MakePants(sex, item); }, {kFirstPants}};
    }
}

/// The man or the woman in their first clothes, all in one mesh.
std::shared_ptr<Mesh> MakePlainBody(Sex sex) {
    const bool isMan = sex == Sex::Man;
    MeshBuilder mesh;
    // Skin and face take parts 0 and 1; hair, top and pants follow as 2, 3 and 4. ListHumans lists
    // the five textures in this same order.
    mesh.Append(*MakeHuman(sex, Covering::ShortSleeves, true));
    mesh.Part(2).Append(*MakeHead(sex, isMan ? 2 : 4, 0, false));
    mesh.Part(3).Append(*MakeTops(sex, 1, 0, false));
    mesh.Part(4).Append(*MakePants(sex, isMan ? 2 : 1));
    return BuildSkinned(mesh);
}

void ListHumans(Catalogue& models, Sex sex) {
    const bool isMan = sex == Sex::Man;
    const std::string skin = isMan ? "persons/male_body_c2" : "persons/fema_body_c2";
    const std::string face = isMan ? "persons/male_face_c2" : "persons/fema_face_c2";
    for (const int tops : {0, 1, 2}) {
        for (const int pants : {0, 1}) {
            // The names differ for the woman: person_women_t0p0 here, but person_woman_low below.
            // Anything that goes by the start of the name must allow for both.
            models[fmt::format("person_{}_t{}p{}", isMan ? "man" : "women", tops, pants)] = {
                "body", [=] { return MakeHuman(sex, Covering{tops}, pants == 1); }, {skin, face}};
        }
    }
    models[isMan ? "person_man_low" : "person_woman_low"] = {
        "body", [=] { return MakePlainBody(sex); }, {skin, face, kFirstHair, kFirstShirt, kFirstPants}};
}

Catalogue ListModels() {
    Catalogue models{
        {"person_robot", {"body", MakeRobot, {"persons/robo_c0"}}},
        {"person_skeleton", {"body", MakeBareBones, {"persons/skul_c0"}}},
        {"person_bear", {"body", MakeBear, {"persons/bear_c2"}}},
        {"shoes", {"Shoes", [] { return MakeShoes(false); }, {"shoes/shoes0_white"}}},
        {"shoes_thin", {"ShoesThin", [] { return MakeShoes(true); }, {"shoes/shoes1_gray"}}},
        {"skateboard", {"skateboard", MakeSkateboard, {"decks/deck_muji"}}},
    };
    for (const Sex sex : {Sex::Man, Sex::Woman}) {
        ListHumans(models, sex);
        ListHeads(models, sex);
        ListClothes(models, sex);
    }
    return models;
}

const Model* FindModel(std::string_view name) {
    // Built once, on first use. Nothing is added later, so the pointers handed out, such as the
    // one FindMesh captures, stay good.
    static const Catalogue kModels = ListModels();
    const auto found = kModels.find(name);
    return found == kModels.end() ? nullptr : &found->second;
}

std::shared_ptr<Mesh> FindMesh(std::string_view name) {
    const Model* model = FindModel(name);
    if (!model) return nullptr;
    // Lettering on clothes and decks reads the right way round in the switch stance too.
    return Resources::Shared<Mesh>("wardrobe/" + std::string(name), [model] {
        std::shared_ptr<Mesh> mesh = model->make();
        mesh->mirroredPrints = WithPrintsMirrored(*mesh);
        return mesh;
    });
}

void AddModel(SceneObject& parent, std::span<SceneObject* const> bones, std::string_view name) {
    // The name must be in the catalogue, as the result is used without a check. FindPartTemplate
    // looks first; whoever calls AddBody has to see to it.
    const Model& model = *FindModel(name);
    std::vector<MaterialPtr> materials;
    for (const std::string& texture : model.textures) {
        materials.push_back(
            MakeMaterial({.texture = FindTexture(texture), .gloss = name == "person_robot" ? 0.5f : 0}));
    }
    AddSkinnedPart(parent, model.child, bones, FindMesh(name), std::move(materials));
}

std::shared_ptr<Template> FindPartTemplate(std::string_view part) {
    // Bodies are refused along with unknown names, so only loose parts come as templates.
    if (!FindModel(part) || IsBodyName(part)) return nullptr;
    const std::string name(part);
    // The template keeps its own copy of the name, since the view may not outlive the call. It
    // passes no bones, so the renderer's bone list stays empty until someone fills it.
    return std::make_shared<Template>(
        Template{name, [name](SceneObject& object) { AddModel(object, {}, name); }});
}

}  // namespace

void RegisterWardrobe() {
    Resources::Register<Template>("Prefab/chara/", FindPartTemplate);
    Resources::Register<Mesh>("Mesh/chara/", FindMesh);
    for (const std::string folder : {"persons/", "heads/", "tops/", "pants/", "shoes/", "decks/"}) {
        Resources::Register<Texture>("Texture/" + folder, [folder](std::string_view name) {
            // Puts the folder back in front, because textures are looked up by names such as
            // tops/t_muji_white.
            return FindTexture(folder + std::string(name));
        });
    }
}

bool IsBodyName(std::string_view name) {
    // The prefix alone is not enough: a name such as person_x that is not in the catalogue gives
    // false.
    return name.starts_with("person_") && FindModel(name);
}

void AddBody(SceneObject& model, std::span<SceneObject* const> bones, std::string_view name) {
    AddModel(model, bones, name);
    // The shorter prefix person_wom fits both spellings of the woman's bodies. Robot, skeleton and
    // bear match neither test and get no shoes, but they do get the board.
    if (name.starts_with("person_man") || name.starts_with("person_wom")) AddModel(model, bones, "shoes");
    AddModel(model, bones, "skateboard");
}

}  // namespace tw
