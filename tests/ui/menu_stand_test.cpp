#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bots/mission_player.hpp"
#include "content/amusement/site.hpp"
#include "drive/driver.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/drawn_sight.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "support/park_visit.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

/// What cuts the lines from the camera to the corners and the middle of the skater's box, from board
/// to head, in every view of the menu and the look editor, of what stops a skater and of what is drawn
/// in a frame; empty when the skater is in sight in all.
std::vector<std::string> WhatHidesTheSkater(Driver& game) {
    Scene& scene = game.CurrentScene();
    CameraController& views = *scene.FindComponent<UIController>()->cameraController;
    const SceneObject& body = game.OwnSkater().Object();
    const SceneObject& eye = Camera::Main(scene)->Object();
    Physics& physics = scene.Get<Physics>();
    DrawList frame;
    frame.view.layers = ~MaskOf(Layer::Preview);
    scene.Get<Stage>().Collect(frame,
                               [](const Drawable& each) { return !each.Object().FindInParents<Skater>(); });
    const DrawnSight drawn(frame, body.Position(), 10);

    std::vector<std::string> hidden;
    const auto look = [&](const char* view) {
        if (std::ranges::any_of(physics.OverlapSphere(eye.Position(), 0.1f),
                                [](const Collider* each) { return !each->IsTrigger(); })) {
            hidden.push_back(fmt::format("{}: the camera is inside something", view));
            return;
        }
        // The box seen from the camera: a grid across it, every 5 cm from the deck to the head.
        const Vec3 across = Direction(glm::cross(kUp, body.Position() - eye.Position()));
        for (float height = 0.1f; height < 1.75f; height += 0.05f) {
            for (const float aside : {-0.25f, -0.125f, 0.0f, 0.125f, 0.25f}) {
                const Vec3 point = body.Position() + kUp * height + across * aside;
                const RayHit hit = physics.SightLine(eye.Position(), point - eye.Position(),
                                                     glm::distance(eye.Position(), point));
                if (hit || drawn.IsCut(eye.Position(), point)) {
                    hidden.push_back(fmt::format("{}: {} hides the skater at {:.2f}", view,
                                                 hit ? hit.object->name : "what is drawn", height));
                    return;
                }
            }
        }
    };
    views.SetMenuPosition();
    look("menu");
    views.SetWearHeads();
    look("heads");
    views.SetWearTops();
    look("tops");
    views.SetWearPants();
    look("pants");
    views.SetWearDecks();
    look("shoes and decks");
    views.SetMenuPosition();
    views.SetTabTrickPosition();
    look("tricks");
    views.SetMenuPosition();
    return hidden;
}

using Hidden = std::vector<std::string>;

/// Puts the skater with its face, or its back, to the nearest wall round it, and opens the menu there.
void MenuUpAgainstAWall(Driver& game, bool isFacingIt) {
    Physics& physics = game.CurrentScene().Get<Physics>();
    const Vec3 chest = game.OwnSkater().Object().Position() + kUp * 0.9f;
    RayHit wall;
    Vec3 toWall{};
    for (int bearing = 0; bearing < 16; ++bearing) {
        const Vec3 way = AngleAxis(22.5f * static_cast<float>(bearing), kUp) * kForward;
        const RayHit hit = physics.Raycast(chest, way, 60);
        if (hit && (!wall || hit.distance < wall.distance)) std::tie(wall, toWall) = std::pair(hit, way);
    }
    if (!wall) return game.Run("tap BtnMenu\n wait 0.2");
    const Vec3 stand = Flat(wall.point - toWall * 0.8f);
    const float yaw = Degrees(std::atan2(toWall.x, toWall.z)) + (isFacingIt ? 0 : 180);
    game.Run(fmt::format("place {} {} {} {} 0\n wait 1\n tap BtnMenu\n wait 0.2", stand.x,
                         game.OwnSkater().Object().Position().y, stand.z, yaw));
}

/// Opens the menu from riding where the skater is, and then up against the nearest wall, facing it and
/// with the back to it.
void ExpectInSightAllRound(Driver& game) {
    game.Run("tap BtnMenu\n wait 0.2");
    EXPECT_EQ(WhatHidesTheSkater(game), Hidden{}) << "where it was";
    for (const bool isFacingIt : {true, false}) {
        game.Run("tap BtnBack\n wait 0.2\n expect camera SKATE");
        MenuUpAgainstAWall(game, isFacingIt);
        EXPECT_EQ(WhatHidesTheSkater(game), Hidden{})
            << (isFacingIt ? "facing a wall" : "the back to a wall");
    }
}

TEST(MenuStand, TheOwnParkShowsTheWholeSkaterInEveryViewWhateverItsLayout) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Driver game({.seed = seed});
        ExpectInSightAllRound(game);
    }
}

TEST(MenuStand, EveryMissionParkShowsTheWholeSkaterOnItsMenu) {
    for (int mission = 0; mission < 20; ++mission) {
        SCOPED_TRACE(mission);
        MissionPlayer game;
        game.OpenCard(mission);
        game.Start(mission);
        // Out of time where it started; back from the result leads to the menu, in the mission's park.
        game.Run(
            "until widgets.btnNext true 200\n tap btnNext\n tap btnAchieve\n until widgets.btnEnd true 2\n "
            "tap "
            "btnEnd\n wait 0.5\n key escape\n wait 0.5\n expect mode MISSIONPARK");
        // A mission that leaves the player riding on in its park has no menu there: back asks about
        // quitting instead.
        if (game.Value("camera").Dump() == "\"SKATE\"") {
            game.Run("expect dialog ~quit\n tap btnNo\n expect widgets.BtnMenu !true");
            continue;
        }
        game.Run("expect camera TABTOP");
        EXPECT_EQ(WhatHidesTheSkater(game), Hidden{});
    }
}

TEST(MenuStand, TheAmusementParkAndAnotherPlayersParkShowTheWholeSkater) {
    {
        ParkVisit visit;
        ExpectInSightAllRound(visit.game);
        // Off the cart by the menu: out of the cart, which no skater meets but which is drawn round it all
        // the same.
        visit.game.Run(
            fmt::format("tap BtnBack\n wait 0.5\n place {} 0 {} 0 0\n wait 3\n tap BtnMenu\n wait 1",
                        amusement::kKartSite.x, amusement::kKartSite.z));
        EXPECT_EQ(WhatHidesTheSkater(visit.game), Hidden{}) << "off the cart";
    }
    for (int featured = 0; featured < 3; ++featured) {
        SCOPED_TRACE(featured);
        Driver game;
        DB::instance().IsAllowMO = -1;
        game.Run(
            fmt::format("tap BtnMenu\n tap btnGoOther\n wait 0.5\n tap thmPark[{}]\n tap btnGoPark\n until "
                        "camera SKATE 1\n "
                        "wait 0.5\n expect mode OTHERPARK",
                        featured));
        ExpectInSightAllRound(game);
    }
}

}  // namespace
}  // namespace tw
