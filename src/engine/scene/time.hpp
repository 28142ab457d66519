#pragma once

#include <cstdint>

namespace tw {

/// The length of a physics step, in seconds.
inline constexpr float kStepSeconds = 0.02f;

/// The clock of the running game, in seconds. The Runtime winds it.
class Time {
public:
    /// The game time that the current callback covers: a step's in a step, else the frame's.
    static float Delta() { return clock_.isInStep ? kStepSeconds : clock_.frameDelta; }

    /// The real time that the current frame took, neither scaled nor clamped.
    static float RealDelta() { return clock_.realDelta; }

    /// Game time since the start; in a step, at that step's end.
    static double Now() { return clock_.isInStep ? clock_.stepped : clock_.now; }

    /// Real time since the start, at the beginning of this frame.
    static double Real() { return clock_.real; }

    static std::int64_t FrameCount() { return clock_.frames; }
    static bool IsInStep() { return clock_.isInStep; }

    /// How far the frame lies between the last step and the next, from 0 to 1.
    static float StepFraction();

    /// Slows steps, animation and delayed calls, but not real time.
    static float Scale() { return clock_.scale; }
    static void SetScale(float scale) { clock_.scale = scale; }

private:
    friend class Runtime;

    struct Clock {
        double real = 0;
        double now = 0;
        double stepped = 0;
        float frameDelta = 0;
        float realDelta = 0;
        float scale = 1;
        std::int64_t frames = 0;
        bool isInStep = false;
    };

    static void Reset();
    static void PassRealTime(double realSeconds) { clock_.real += realSeconds; }
    static void BeginFrame(double realSeconds);
    /// Begins the next step if one is due; otherwise returns to the frame's time.
    static bool NextStep();

    static Clock clock_;
};

}  // namespace tw
