#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/math.hpp"

namespace tw {

class SceneObject;

/// A palette id for each of bank, edge, rail and container; -1 for none.
using MatIds = std::array<int, 4>;

/// What is known of a placed object from its name and its catalogue id.
namespace jib {

enum MatSlot { kBank, kEdge, kRail, kContainer };
inline constexpr MatIds kNoMatIds{-1, -1, -1, -1};

/// An object that has left the park waits at exactly this height to be used again.
inline constexpr float kHiddenY = -100;
inline constexpr int kWarpGate = 59;
inline constexpr int kFirstSection = 500;

constexpr bool IsSection(int idp) {
    return idp >= kFirstSection;
}

/// "007_042". A deploy id beyond 999 just takes more digits.
std::string Name(int idd, int idp);
/// From the name of a placed object or of a section's part; -1 if it is no such name.
int DeployId(const SceneObject& object);
int CatalogueId(const SceneObject& object);

/// What carries the object's materials: a section's parts, or else the object itself.
std::vector<SceneObject*> Parts(SceneObject& object, int idp);

}  // namespace jib

/// The recorded state of one placed object.
struct Jib {
    int idPrefab = 0;
    int idDeploy = 0;
    Vec3 pos = kZero;
    Vec3 rot = kZero;
    Vec3 sca = kOne;
    int idMatBank = 0, idMatEdge = 0, idMatRail = 0, idMatContainer = 0;

    bool IsHidden() const { return pos.y == jib::kHiddenY; }
    MatIds Mats() const { return {idMatBank, idMatEdge, idMatRail, idMatContainer}; }
};

/// One step of the edit history. Adding starts from a hidden state, and removing ends in one.
struct UnReAct {
    Jib fromStatus;
    Jib toStatus;
};

}  // namespace tw
