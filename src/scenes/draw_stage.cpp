#include "scenes/draw_stage.hpp"

#include "content/surroundings/show_stage.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "skater/skater.hpp"
#include "state/trick_info.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_gacha.hpp"

namespace tw {
namespace {

constexpr Color kOpeningLight = Rgb(0x9a7bff);

class DrawStage final : public Component {
public:
    explicit DrawStage(UIGacha& show) : show_(&show) {}

    void OnLateFrame() override {
        if (!show_->IsShowing()) {
            if (stage_) stage_->Object().Destroy();
            return;
        }
        if (!stage_) stage_ = Object().AddChild("ShowStage").Add<ShowStage>();
        const TrickInfo* trick = show_->trickInfo;
        stage_->Play({.centre = show_->uiController->skater->Object().DrawnPosition(),
                      .light = trick ? kit::RarityColor(trick->Star) : kOpeningLight,
                      .excitement = trick ? static_cast<float>(trick->Star) / 5 : 0.5f},
                     Time::Delta());
    }

private:
    Handle<UIGacha> show_;
    Handle<ShowStage> stage_;
};

}  // namespace

void AddDrawStage(Scene& scene, UIGacha& show) {
    scene.Create("DrawStage").Add<DrawStage>(show);
}

}  // namespace tw
