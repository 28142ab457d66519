/*
 * Dresses skater figures through SkaterEdit and checks the models, textures and body that result.
 * The Looks fixture runs a whole game in a Driver and takes the figure of the player's own skater,
 * while the shared-slot test adds two preview figures to the same scene. A Wear goes in through
 * SetAllTex or one of the Change methods, and the outcome is read back from GetSkins, goPerson and
 * the renderers still active below the figure.
 */
#include "skater/skater_edit.hpp"

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "skater/figures.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "skater/skins.hpp"
#include "state/db.hpp"
#include "ui/avater.hpp"

namespace tw {
namespace {

/// Between them, these have every model and every texture on.
std::vector<Wear> EveryItem() {
    // The digits of n choose item and colour, and remainders run through the smaller ranges at the
    // same time. For body 0, n = 47 gives item 4, colour 7 and type 2. Bodies from 2 upwards get
    // only five looks, all with item 0.
    std::vector<Wear> looks;
    for (int body = 0; body < 5; ++body) {
        for (int n = 0; n < (body < 2 ? 100 : 5); ++n) {
            const int item = n / 10, color = n % 10, type = n % 3;
            looks.push_back({body, item, item, n % 7, n % 4, color, color, color, color, color, color, color,
                             color, type, type, n % 5, type});
        }
    }
    // The grid above gives head and top the same item number, so top 9 meets only head 9 there.
    // These looks pair it with heads 0 to 9, and head 8 with ten colours at knit type 2.
    for (int n = 0; n < 20; ++n) {
        looks.push_back({.Persons = n / 10, .TexHeads = n % 10, .TexTops = 9, .TypeOuter = 2});
        looks.push_back({.Persons = n / 10, .TexHeads = 8, .ColorBousi = n % 10, .TypeKnit = 2});
    }
    return looks;
}

class Looks : public testing::Test {
protected:
    // Leaves out renderers whose object is inactive in the scene, because the tests count what can
    // be seen: six parts on a human, two on another body.
    std::vector<SkinnedMeshRenderer*> Shown(SkaterEdit& figure) {
        auto parts = figure.Object().FindAllInChildren<SkinnedMeshRenderer>();
        std::erase_if(parts, [](const auto* part) { return !part->Object().IsActiveInScene(); });
        return parts;
    }

    // Relies on two loads of one path comparing equal. The at() call throws when the part has too
    // few materials.
    bool Shows(const Handle<SkinnedMeshRenderer>& part, size_t material, const std::string& texture) {
        return part->materials.at(material)->texture == Resources::Load<Texture>("Texture/" + texture);
    }

    Driver game;
    // Must stay below game, since members are initialised in the order of their declaration and
    // this one is reached through the driver.
    SkaterEdit& look = *game.OwnSkater().skedi;
};

TEST_F(Looks, EveryItemResolvesAndBendsWithTheBody) {
    constexpr size_t kMostTriangles = 4600;
    for (const Wear& wear : EveryItem()) {
        SCOPED_TRACE(wear.ToText());
        ASSERT_NO_THROW(look.SetAllTex(wear));
        const auto parts = Shown(look);
        ASSERT_EQ(parts.size(), look.IsHuman() ? 6u : 2u);
        size_t triangles = 0;
        for (const SkinnedMeshRenderer* part : parts) {
            ASSERT_TRUE(part->mesh);
            EXPECT_EQ(part->mesh->subMeshes.size(), part->materials.size());
            // SetAllTex may put in another body, so a garment still bound to the bones of the
            // former one would fail here.
            EXPECT_TRUE(part->bones.at(0)->IsWithin(*look.goPerson));
            triangles += part->mesh->indices.size() / 3;
        }
        EXPECT_LT(triangles, kMostTriangles);
        // One frame in each look lets errors raised while the scene runs reach the count read at
        // the end.
        game.Frame();
    }
    // Loading a name that does not exist gives a false result, and as the errors are counted
    // afterwards, it must not log one either.
    EXPECT_FALSE(Resources::Load<Template>("Prefab/chara/person_man_t3p0"));
    EXPECT_FALSE(Resources::Load<Texture>("Texture/persons/robo_c5"));
    EXPECT_EQ(game.Errors(), 0);
}

// Wearing the same look again keeps the body object, and another top keeps even the renderer and
// changes only its texture. When pants 0 call for body model t1p0, that body must take over colour
// 7 on its face, and the skater's skst must sit on the new object.
TEST_F(Looks, TheBodyIsReplacedOnlyWhenTheClothesHideMoreOrLess) {
    const Wear wear{.TexTops = 2, .TexTopsInner = 2, .ColorPerson = 7};
    look.SetAllTex(wear);
    const Handle<SceneObject> body = look.goPerson;
    look.SetAllTex(wear);
    EXPECT_EQ(look.goPerson, body);
    const auto shirt = look.GetSkins().Tops;
    look.ChangeTops(5);
    EXPECT_EQ(look.GetSkins().Tops, shirt);
    EXPECT_TRUE(Shows(shirt, 0, "tops/t_raglan_white"));

    look.ChangePants(0);
    look.DesideBody();
    EXPECT_EQ(look.goPerson->name, "person_man_t1p0");
    EXPECT_TRUE(Shows(look.GetSkins().PersonBody, 1, "persons/male_face_c7"));
    EXPECT_EQ(&game.OwnSkater().skst->Object(), &*look.goPerson);
}

TEST_F(Looks, HeadwearAndHoodSuitEachOther) {
    look.SetAllTex(
        {.TexHeads = 8, .TexTops = 9, .TexTopsInner = 6, .ColorBousi = 6, .TypeOuter = 2, .TypeKnit = 2});
    EXPECT_TRUE(Shows(look.GetSkins().Heads, 0, "heads/knitC_red"));
    EXPECT_TRUE(Shows(look.GetSkins().Tops, 1, "tops/t_skl_white"));
    EXPECT_EQ(look.avater->strCurrentPrefabTops, "tops_m9_tp2");
    // Head 1 calls for the "s" model of the same top. That top reaches higher than the headwear,
    // as a raised hood does.
    look.ChangeHeads(1);
    EXPECT_EQ(look.avater->strCurrentPrefabTops, "tops_m9_tp2s");
    EXPECT_LT(look.GetSkins().Heads->mesh->bounds.high.y, look.GetSkins().Tops->mesh->bounds.high.y);

    // With Persons 1 and the default knit type, the texture of head 8 is in material 1, while the
    // case above finds it in material 0.
    look.SetAllTex({.Persons = 1, .TexHeads = 8});
    EXPECT_TRUE(Shows(look.GetSkins().Heads, 1, "heads/knit_black"));
}

// The second figure is dressed last, in colour 9. Changing the first one's pants afterwards must
// still use its own colour 6, and must leave six parts showing, with no old pants among them.
TEST_F(Looks, FiguresThatShareASlotKeepTheirOwnClothes) {
    SkaterEdit& first = AddPreviewFigure(game.CurrentScene().Create("first"));
    SkaterEdit& second = AddPreviewFigure(game.CurrentScene().Create("second"));
    first.SetAllTex({.ColorPants = 6});
    second.SetAllTex({.ColorPants = 9});
    first.ChangePants(3);
    EXPECT_TRUE(Shows(first.GetSkins().Pants, 0, "pants/pants_red"));
    EXPECT_TRUE(Shows(second.GetSkins().Pants, 0, "pants/pants_yellow"));
    EXPECT_EQ(Shown(first).size(), 6u);
}

// Removing slot 1 moves the later ones up, so the body that was in slot 2 is then found in slot 1.
TEST_F(Looks, ARemovedSkatersSlotIsClosed) {
    game.Wait(3);
    const auto behind = DB::instance().Skaters.at(2)->skedi->GetSkins().PersonBody;
    SKINS::RemoveInstance(1);
    EXPECT_EQ(SKINS::GetSkinsInstance(1).PersonBody, behind);
}

}  // namespace
}  // namespace tw
