/*
 * Puts up a show stage around the skater while the gacha show is on and takes it down afterwards.
 * This is checked in every late frame, so nobody has to announce the start or the end. The park's
 * sun is borrowed as a spotlight meanwhile and put back at the end.
 */
#include "scenes/draw_stage.hpp"

#include "content/surroundings/show_stage.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "state/trick_info.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_gacha.hpp"

namespace tw {
namespace {

constexpr Color kOpeningLight = Rgb(0x9a7bff);
constexpr float kSpotlightRise = 0.8f;

class DrawStage final : public Component {
public:
    explicit DrawStage(UIGacha& show) : show_(&show) {}

    void OnLateFrame() override {
        if (!show_->IsShowing()) return Strike();
        const Skater& performer = *show_->uiController->skater;
        if (!stage_) Raise(performer);
        const TrickInfo* trick = show_->trickInfo;
        // A trick of 3 stars gives an excitement of 0.6 and one of 5 gives 1; until there is a
        // trick it is 0.5.
        stage_->Play({.centre = performer.Object().DrawnPosition(),
                      .light = trick ? kit::RarityColor(trick->Star) : kOpeningLight,
                      .excitement = trick ? static_cast<float>(trick->Star) / 5 : 0.5f},
                     Time::Delta());
    }

private:
    Sun& SceneSun() const { return GetScene().Get<Stage>().environment.sun; }

    /// The sun serves as the spotlight, from ahead, where the camera comes to rest.
    void Raise(const Skater& performer) {
        stage_ = Object().AddChild("ShowStage").Add<ShowStage>();
        // Saved before the direction is changed, and only while no stage is up, or the spotlight
        // would be saved as the park's sun.
        parkSun_ = SceneSun();
        SceneSun().direction = Direction(HeadingVector(performer.yy) + kUp * kSpotlightRise);
    }

    void Strike() {
        // Runs in every frame without a show. Without this test it would overwrite the sun with
        // one that was never saved.
        if (!stage_) return;
        std::exchange(stage_, nullptr)->Object().Destroy();
        SceneSun() = parkSun_;
    }

    // Holds the park's sun only while stage_ is set.
    Sun parkSun_;
    Handle<UIGacha> show_;
    Handle<ShowStage> stage_;
};

}  // namespace

void AddDrawStage(Scene& scene, UIGacha& show) {
    scene.Create("DrawStage").Add<DrawStage>(show);
}

}  // namespace tw
