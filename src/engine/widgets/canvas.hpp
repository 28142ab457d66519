#pragma once

#include <vector>

#include "engine/scene/system.hpp"
#include "engine/widgets/widget.hpp"

namespace tw {

class Input;
class Overlay;
struct Finger;

/// A scene's interface: lays its widgets out, hands them fingers and keys, and draws them.
/// Get it with `scene.Get<Canvas>()`.
class Canvas : public System {
public:
    static constexpr Vec2 kLeastSize{1920, 1080};

    explicit Canvas(Scene& scene);

    /// Covers the screen. All widgets lie within it.
    Widget& Root() const { return *root_; }

    float PixelsPerUnit() const;
    Vec2 Size() const;

    /// Brings every widget's bounds up to date. Each frame does so by itself, for input and for drawing.
    void LayOut();
    /// As of the last layout, from the bottom to the top.
    const std::vector<Handle<Widget>>& Shown() const { return shown_; }

    /// The uppermost solid widget at that point.
    Widget* SolidAt(Vec2 point) const;
    /// What a finger there would press.
    Widget* TargetAt(Vec2 point) const;
    /// Whether a finger on the centre of what shows of the widget would press it.
    bool IsReachable(const Widget& widget) const;

    void OnInput() override;

private:
    struct Press {
        int finger;
        Handle<Widget> target;
        Vec2 start;
    };

    void Draw(Overlay& overlay);
    void Route(const Finger& finger);
    void Begin(int finger, const Pointer& pointer);
    void OfferDrag(Press& press, const Pointer& pointer);
    void RouteWheel(Vec2 point, float notches);
    void RouteKeys();

    Input& input_;
    Handle<Widget> root_;
    std::vector<Handle<Widget>> shown_;
    std::vector<Press> presses_;
};

}  // namespace tw
