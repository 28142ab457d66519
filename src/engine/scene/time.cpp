#include "engine/scene/time.hpp"

#include "engine/math/math.hpp"

namespace tw {
namespace {

constexpr double kExactStepSeconds = 0.02;
/// A longer frame slows the game down, so that catching up can never spiral.
constexpr double kLongestFrameSeconds = 0.2;
/// Keeps rounding from putting off a step that is due exactly at a frame.
constexpr double kSlackSeconds = 1e-7;

}  // namespace

Time::Clock Time::clock_;

float Time::StepFraction() {
    return Clamp01(static_cast<float>((clock_.now - clock_.stepped) / kExactStepSeconds));
}

void Time::Reset() {
    clock_ = {};
}

void Time::BeginFrame(double realSeconds) {
    const double delta = std::min(realSeconds, kLongestFrameSeconds) * clock_.scale;
    clock_.real += realSeconds;
    clock_.now += delta;
    clock_.realDelta = static_cast<float>(realSeconds);
    clock_.frameDelta = static_cast<float>(delta);
    ++clock_.frames;
}

bool Time::NextStep() {
    clock_.isInStep = clock_.stepped + kExactStepSeconds <= clock_.now + kSlackSeconds;
    if (clock_.isInStep) clock_.stepped += kExactStepSeconds;
    return clock_.isInStep;
}

}  // namespace tw
