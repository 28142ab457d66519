#pragma once

#include <string_view>

#include "engine/scene/scene_object.hpp"

/// The tags and names by which a skater tells what it is touching.
namespace tw::surface {

inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kJib = "Jib";
inline constexpr std::string_view kJibChild = "JibChild";
inline constexpr std::string_view kGrindCollider = "GrindCollider";
inline constexpr std::string_view kRunPlate = "RunPlate";
inline constexpr std::string_view kSkater = "Skater";

inline bool IsSkater(const SceneObject& object) {
    return object.tag == kSkater;
}

inline bool IsParkObject(const SceneObject& object) {
    return object.tag == kJib || object.tag == kJibChild;
}

inline bool IsGrindLine(const SceneObject& object) {
    return object.tag == kGrindCollider;
}

/// The ground or a park object.
inline bool IsSolid(const SceneObject& object) {
    return object.tag == kGround || IsParkObject(object);
}

inline bool IsRideable(const SceneObject& object) {
    return IsSolid(object) || IsGrindLine(object);
}

inline bool IsFooting(const SceneObject& object) {
    return IsSolid(object) || object.tag == kRunPlate;
}

/// The trigger of a jump pad, on which nobody lands.
inline bool IsJumpTrigger(const SceneObject& object) {
    return object.name == "colJump";
}

/// Any part of a jump pad, on which nobody falls.
inline bool IsJumpPad(const SceneObject& object) {
    return IsJumpTrigger(object) || object.name == "072trampoline";
}

inline bool IsGrass(const SceneObject& object) {
    return object.name == "grass";
}

}  // namespace tw::surface
