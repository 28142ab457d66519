#pragma once

#include <string>

#include "drive/driver.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "state/db.hpp"

namespace tw {

/// Works the park editor as a player does: with a finger, on what is drawn.
class EditorHands {
public:
    explicit EditorHands(DriverSettings settings = {}) : game(std::move(settings)) {
        DB::instance().RemoveBots();
    }

    ParkEditor& Editor() const { return *game.CurrentScene().FindComponent<ParkEditor>(); }
    JibList& List() const { return *Editor().jibList; }
    SceneObject& Selected() const { return *Editor().SelectTransform; }
    SceneObject& Eye() const { return Editor().cameraController->Object(); }
    Vec2 PixelOf(Vec3 point) const { return Editor().cameraController->mainCam->WorldToScreenPoint(point); }

    void Open() { game.Run("wait 0.1\n tap BtnMenu\n tap btnEditPark\n wait 0.1"); }

    /// Puts the camera where the sliders and a pinch could.
    void LookAt(Vec3 target, float distance, float pitch = 50, float yaw = 30) {
        const Quat rotation = FromEuler({pitch, yaw, 0});
        Eye().SetPose(target - rotation * kForward * distance, rotation);
        Editor().CursorScaling(distance, true);
        game.Wait(0.05);
    }

    /// From that place of the add board.
    void Add(int thumbnail) {
        game.Run("tap btnAdd\n tap btnsThmObject[" + std::to_string(thumbnail) +
                 "]\n tap btnAddPopYes\n wait 0.4");
    }

    void Down(Vec2 pixel, int finger = 0) { game.Send(FingerEvent{FingerEvent::Kind::Down, finger, pixel}); }
    void Slide(Vec2 pixel, int finger = 0) { game.Send(FingerEvent{FingerEvent::Kind::Move, finger, pixel}); }
    void Up(Vec2 pixel, int finger = 0) { game.Send(FingerEvent{FingerEvent::Kind::Up, finger, pixel}); }

    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        for (const float share : {0.3f, 0.6f, 1.0f}) Slide(Lerp(from, to, share));
        Up(to);
    }
    void Tap(Vec2 pixel) { Drag(pixel, pixel); }
    void TapGround() { Tap({330, 330}); }

    /// The head of the shown gizmo's arm that points that way.
    Vec3 Tip(Vec3 direction) const { return Selected().Position() + direction * 4.1f * GizmoUnit(); }
    void Pull(Vec3 direction, float metres) {
        Drag(PixelOf(Tip(direction)), PixelOf(Tip(direction) + direction * metres));
    }

    /// Leads a finger round the ring that passes through the selection's position plus `spoke`.
    void Turn(Vec3 spoke, Vec3 axis, float degrees) {
        const auto at = [&, centre = Selected().Position()](float share) {
            return PixelOf(centre + AngleAxis(degrees * share, axis) * spoke * GizmoUnit());
        };
        Down(at(0));
        for (int i = 1; i <= 8; ++i) Slide(at(i / 8.0f));
        Up(at(1));
    }
    void Yaw(float degrees) { Turn(-Direction(Flat(Eye().Forward())) * 5.0f, kUp, degrees); }

    float GizmoUnit() const { return glm::distance(Eye().Position(), Selected().Position()) / 20; }

    Driver game;
};

}  // namespace tw
