// A player who taps whatever shows.

#include "drive/driver.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/survey.hpp"

namespace tw {
namespace {

// Below the fingers that Press hands out, which start at 1000, so the two cannot be confused.
constexpr int kMonkeyFinger = 900;
constexpr int kFramesOfADrag = 12;

class Monkey {
public:
    // Has a generator of its own, so the draws it makes later do not come out of Rng().
    explicit Monkey(Driver& driver) : driver_(driver), random_(Random(Rng()).Bits()) {}

    void Act() {
        // One draw picks the action, so the shares depend on typing. Without it, taps get 60%,
        // sticks 20%, drags 12% and Escape 8%. With it, typing takes the first 50% and leaves taps
        // 10%.
        const float choice = random_.Value();
        // Comes before the random choice, since a tap on the other answer could end the run.
        if (IsAskedToQuit()) {
            driver_.Tap("UIDialog/btnNo");
        } else if (Input::Current().Typing() && choice < 0.5f) {
            Type();
        } else if (choice < 0.6f) {
            TapAnything();
        } else if (choice < 0.8f) {
            driver_.Stick("push", AnyAxes());
            driver_.Stick("ollie", AnyAxes());
        } else if (choice < 0.92f) {
            Drag(AnyPixel(), AnyPixel());
        } else {
            driver_.PressKey(Key::Escape);
        }
        driver_.Wait(random_.Range(0.0f, 0.5f));
    }

private:
    bool IsAskedToQuit() const {
        const std::string question = driver_.Value("dialog").AsString();
        return text::Contains(question, "quit this app") || text::Contains(question, "ゲームを終了");
    }

    Vec2 AnyAxes() {
        // One time in five the stick is let go. Otherwise angle 0 gives up, (0, 1), and a quarter
        // turn gives right, (1, 0), scaled to a length of 0.3 to 1.
        if (random_.Value() < 0.2f) return {};
        const float angle = random_.Range(-kPi, kPi);
        return Vec2(std::sin(angle), std::cos(angle)) * random_.Range(0.3f, 1.0f);
    }

    Vec2 AnyPixel() { return Input::Current().ScreenSize() * Vec2{random_.Value(), random_.Value()}; }

    void TapAnything() {
        const auto tappables = survey::Tappables(driver_.CurrentScene().Get<Canvas>());
        if (tappables.empty()) return;
        const Vec2 pixel = tappables[random_.Range(0, static_cast<int>(tappables.size()))].pixel;
        driver_.Send(FingerEvent{FingerEvent::Kind::Down, kMonkeyFinger, pixel});
        driver_.Wait(random_.Range(0.0f, 0.4f));
        driver_.Send(FingerEvent{FingerEvent::Kind::Up, kMonkeyFinger, pixel});
    }

    void Drag(Vec2 from, Vec2 to) {
        driver_.Send(FingerEvent{FingerEvent::Kind::Down, kMonkeyFinger, from});
        for (int frame = 1; frame <= kFramesOfADrag; ++frame) {
            // Frame 3 lies a quarter of the way along, and frame 12 lands on the end, so the
            // finger goes up without a jump.
            const Vec2 pixel = Lerp(from, to, static_cast<float>(frame) / kFramesOfADrag);
            driver_.Send(FingerEvent{FingerEvent::Kind::Move, kMonkeyFinger, pixel});
        }
        driver_.Send(FingerEvent{FingerEvent::Kind::Up, kMonkeyFinger, to});
    }

    void Type() {
        constexpr const char* kTexts[] = {"Ann", "すけぼー", " ", "a/b;c,d@e%", "0123456789012345678901234"};
        driver_.Send(TextEvent{kTexts[random_.Range(0, std::ssize(kTexts))]});
        if (random_.Value() < 0.5f) driver_.PressKey(Key::Enter);
    }

    Driver& driver_;
    Random random_;
};

}  // namespace

void Driver::Monkey(double seconds) {
    if (Runtime::Current().IsPaused()) throw DriveError("the app is in the background");
    // Needs the tw:: because inside Driver the plain name means this method.
    tw::Monkey monkey(*this);
    // The time is checked only between acts, so the last one may run past the end. Acts leave the
    // sticks held, hence the two calls that centre them afterwards.
    for (const double end = Time::Real() + seconds; Time::Real() < end;) monkey.Act();
    Stick("push", {});
    Stick("ollie", {});
}

}  // namespace tw
