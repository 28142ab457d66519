#pragma once

#include "engine/math/math.hpp"
#include "online/rooms/net_view.hpp"

namespace tw {

/// On a skater's root: streams where it is to its copies, and makes a copy glide after what arrives.
class ThirdPersonNetwork final : public Component, public NetObjectEvents {
public:
    float timeWait = 0;  ///< Seconds for which a copy holds still.

    void WaitSync(float t) { timeWait = t; }

    void OnCreate() override;
    void OnEnable() override { firstTake = true; }
    void OnFrame() override;
    void OnNetInstantiate() override;

private:
    void Take(Vec3 position, Quat rotation);

    Handle<NetView> view_;
    bool firstTake = true;  ///< The next record is applied at once.
    Vec3 correctPlayerPos = kZero;
    Quat correctPlayerRot{1, 0, 0, 0};
};

}  // namespace tw
