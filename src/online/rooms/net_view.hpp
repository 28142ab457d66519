#pragma once

#include <map>

#include "engine/scene/component.hpp"
#include "online/rooms/net_values.hpp"

namespace tw {

class RoomsLink;

/// Who may make a named call.
enum class Sender { Owner, Master };

/// A component that also derives from this hears when its object was made through a room.
class NetObjectEvents {
public:
    virtual ~NetObjectEvents() = default;

    /// On every device, the creator's included, after OnCreate and before any call arrives.
    virtual void OnNetInstantiate() = 0;
};

/// Ties an object to its copies on the other devices in the room. RoomsLink numbers it before any
/// component is created. On an object that was made locally it is this device's, and sends nothing.
class NetView : public Component {
public:
    /// A copy with this set is not destroyed at its owner's word. Whoever sets it removes the copy.
    bool outlivesWithdrawal = false;

    /// 0 for a local object.
    int ViewId() const { return viewId_; }
    /// The number of the player who drives it, which is the master for an object of the room.
    int Owner() const { return owner_; }
    /// Stays as it was when the room is lost.
    bool IsMine() const { return isMine_; }
    /// Who the service found the owner to be, from its credential: to be believed over what any call
    /// says. Empty outside a room, and for an object of the room, which speaks for no player.
    std::string OwnerUserId() const;
    bool IsRoomObject() const { return viewId_ != 0 && rooms::CreatorOf(viewId_) == rooms::kRoomAsCreator; }

    /// Runs the handler of that name on this object on every other device.
    template <class... Args>
    void Call(std::string name, const Args&... arguments) {
        Send(std::move(name), rooms::Pack(arguments...));
    }

    /// Registers a handler, such as `[this](const std::string& clip, float fade) {...}`. It runs even
    /// while its component is disabled. A call from anyone else, or with other arguments, is dropped.
    template <class Function>
    void On(std::string name, Sender sender, Function handler) {
        handlers_[std::move(name)] = {sender, rooms::Unpacking(std::function(std::move(handler)))};
    }

    /// Streams the object's state while `observed` is running. The owner's `write` returns it as
    /// `rooms::Pack(position, rotation)`, and the copies' `read` takes it as `(Vec3, Quat)`.
    template <class Reader>
    void Observe(Component& observed, std::function<rooms::Values()> write, Reader read) {
        observed_ = &observed;
        writeState_ = std::move(write);
        readState_ = rooms::Unpacking(std::function(std::move(read)));
    }

    /// Destroys the object here and, if it is this device's, on all others. Plain destruction does
    /// the same for a player's object, but leaves one of the room's to the next master.
    void DestroyEverywhere();

    void OnDestroy() override;

private:
    friend class RoomsLink;

    struct Handler {
        Sender sender;
        std::function<void(const rooms::Values&)> run;
    };

    void Send(std::string name, rooms::Values arguments);
    void Receive(const rooms::Call& call, const rooms::RoomState& room);
    bool IsStreaming() const { return observed_ && observed_->IsRunning(); }
    void Withdraw();

    RoomsLink* link_ = nullptr;  ///< Set while the object is part of a room.
    int viewId_ = 0;
    int owner_ = 0;
    bool isMine_ = true;

    std::map<std::string, Handler> handlers_;
    Handle<Component> observed_;
    std::function<rooms::Values()> writeState_;
    std::function<void(const rooms::Values&)> readState_;
};

}  // namespace tw
