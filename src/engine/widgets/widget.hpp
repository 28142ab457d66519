#pragma once

#include <string>
#include <vector>

#include "engine/input/key.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/flow.hpp"
#include "engine/widgets/place.hpp"

namespace tw {

class Brush;
class Canvas;

/// A finger on a widget, in canvas units.
struct Pointer {
    Vec2 position;
    Vec2 start;
    Vec2 delta;  ///< Since the frame before.
    float pixelsPerUnit = 1;
};

/// How a widget comes in whenever it is shown. Only the drawing moves; it can be tapped at once.
struct Entrance {
    float seconds = 0;
    Vec2 fromOffset;
    float fromScale = 1;
    float fromOpacity = 0;
    float overshoot = 0;  ///< About 1.5 for a bounce.
    float delay = 0;
};

/// A rectangle on the canvas, one to a scene object. On its own it draws nothing and only groups.
/// Children are drawn over their parent and over their elders.
class Widget : public Component, public Place {
public:
    /// Makes a child object with that kind of widget. Scripts find it by the name; decoration has none.
    template <std::derived_from<Widget> T = Widget>
    T& Add(std::string name, const Place& place) {
        T& child = Object().AddChild(std::move(name)).template Add<T>();
        child.SetPlace(place);
        return child;
    }

    void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

    const std::string& Name() const { return Object().name; }
    bool IsActive() const { return Object().IsActive(); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    /// Active, and so is all above it.
    bool IsShown() const { return Object().IsActiveInScene(); }

    Widget* Parent() const;
    /// The active children, from the bottom to the top.
    std::vector<Widget*> ActiveChildren() const;
    /// Hides them at once and destroys them at the end of the frame.
    void DestroyChildren();
    Canvas& GetCanvas() const;

    /// Where the last layout put it on the canvas, before scale and rotation.
    const Box& Bounds() const { return bounds_; }
    /// The part of that which no list around it cuts off.
    Box VisibleBounds() const { return bounds_.Within(clip_); }

    /// Plays the entrance again.
    void Enter();

    Flow flow;
    /// Takes that measure from what it holds: a label from its text, a flow from its children.
    bool fitsWidth = false, fitsHeight = false;
    /// Among its siblings, a higher layer lies on top whatever their order.
    int layer = 0;

    /// These work about its centre, on all within it, and on the drawing only; but at scale 0 it is gone.
    float scale = 1;
    float rotation = 0;  ///< Degrees clockwise.
    Color tint = kWhite;
    Entrance entrance;

    /// Fingers stop here: they reach the nearest widget around that takes presses, or nothing.
    bool isSolid = false;
    bool clipsChildren = false;
    /// Works it from the keyboard, whenever a finger could.
    Key key = Key::None;

    // --- For the kinds of widget

    virtual bool TakesPresses() const { return false; }
    virtual void OnPress(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    /// A list has taken the finger over.
    virtual void OnCancel() {}
    /// Whether it takes over a finger that came down within it.
    virtual bool ClaimsDrag(const Pointer&) const { return false; }
    /// Whether it holds on to its own finger against that.
    virtual bool KeepsDrag() const { return false; }
    /// Answers whether it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Its `key` went down.
    virtual void OnKey() {}
    /// In every frame while it is shown, before the physics steps.
    virtual void OnInput() {}
    virtual void Draw(Brush&) const {}
    virtual void DrawOverChildren(Brush&) const {}

    void OnEnable() override { Enter(); }

protected:
    /// The size of what it holds, given this much room.
    virtual Vec2 ContentSize(Vec2 room) const;
    /// A change of look for itself and all within it, such as being pressed.
    virtual void Restyle(Brush&) const {}

private:
    friend class Canvas;

    Vec2 MeasureIn(Vec2 parentSize) const;
    std::vector<Box> ChildBoxes(const std::vector<Widget*>& children, const Box& own) const;
    void LayOut(const Box& bounds, const Box& clip, std::vector<Handle<Widget>>& shown);
    void DrawAll(Brush& brush) const;

    Box bounds_, clip_;
    double enteredAt_ = 0;
};

}  // namespace tw
