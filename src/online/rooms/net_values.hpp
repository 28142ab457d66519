#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "engine/math/math.hpp"
#include "net/rooms/room_types.hpp"

/// The game's types as they travel between devices: bool, int, float, text, Vec3 and Quat.
namespace tw::rooms {

inline Float3 ToWire(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Float4 ToWire(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

template <std::convertible_to<Value> T>
const T& ToWire(const T& plain) {
    return plain;
}

// Each is false for a value of another type, or one that no honest device would send.

/// Refuses a vector that reaches far beyond any park, as it would overflow the physics.
bool FromWire(const Value& value, Vec3& out);
/// Refuses what is not close to a rotation, and normalises the rest.
bool FromWire(const Value& value, Quat& out);

template <class T>
bool FromWire(const Value& value, T& out) {
    const T* held = std::get_if<T>(&value);
    if (held) out = *held;
    return held != nullptr;
}

template <class... Args>
Values Pack(const Args&... arguments) {
    return {Value(ToWire(arguments))...};
}

/// Makes a function of any values from one with typed parameters. It does nothing with values that
/// do not match those in number and type.
template <class... Args>
std::function<void(const Values&)> Unpacking(std::function<void(Args...)> typed) {
    return [typed = std::move(typed)](const Values& values) {
        if (values.size() != sizeof...(Args)) return;
        std::tuple<std::decay_t<Args>...> arguments;
        [[maybe_unused]] auto next = values.begin();
        const auto fill = [&](auto&... each) { return (FromWire(*next++, each) && ...); };
        if (std::apply(fill, arguments)) std::apply(typed, arguments);
    };
}

}  // namespace tw::rooms
