/*
 * Counts frames over half-second spells and, once the settling time is over, averages 20 of these
 * rates. A mean below 10 turns the sun's shadows off, and the component then disables itself, so
 * the measurement is made once.
 */
#include "replay/fps_view.hpp"

#include "bots/skater_ai.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kSettlingSeconds = 5;
constexpr double kSampleSeconds = 0.5;
constexpr int kSamples = 20;
constexpr float kSlowestWithShadows = 10;  // Frames a second.

}  // namespace

void FpsView::OnStart() {
    CallLater("endWait", kSettlingSeconds, [this] { onWait = false; });
}

void FpsView::OnFrame() {
    ++frameCount;
    const double elapsed = Time::Real() - prevTime;
    if (elapsed < kSampleSeconds) return;
    prevTime = Time::Real();
    // The exchange starts the next count at zero: 30 frames in 0.5 seconds give 60. Spells during
    // the settling time are counted too, but their rates are dropped.
    const auto fps = static_cast<float>(std::exchange(frameCount, 0) / elapsed);
    if (!onWait) Accumulate(fps);
}

void FpsView::Accumulate(float fps) {
    totalNum += fps;
    if (++countNum < kSamples) return;

    const float ave = totalNum / kSamples;
    log::Info("FPS-AVERAGE: {}", ave);
    if (ave < kSlowestWithShadows) GetScene().Get<Stage>().environment.sun.castsShadows = false;
    SetEnabled(false);
}

void FpsView::removeBot(Skater& sk) {
    // The skater is paused and hidden but not destroyed; only its pointer leaves the list.
    sk.skai->ToPause(true);
    sk.Object().SetActive(false);
    std::erase(DB::instance().Skaters, &sk);
}

}  // namespace tw
