/*
 * Carries one object's calls to and from its room and withdraws it at the end. Everything outgoing
 * depends on `link_`, which is null for a local object and again after release.
 */
#include "online/rooms/net_view.hpp"

#include "engine/scene/scene_object.hpp"
#include "online/rooms/rooms_link.hpp"

namespace tw {

void NetView::DestroyEverywhere() {
    Withdraw();
    Object().Destroy();
}

void NetView::OnDestroy() {
    if (!IsRoomObject()) Withdraw();
}

std::string NetView::OwnerUserId() const {
    if (!link_ || IsRoomObject()) return {};
    const rooms::Player* owner = link_->client_.Room().FindPlayer(owner_);
    return owner ? owner->userId : std::string();
}

void NetView::Send(std::string name, rooms::Values arguments) {
    if (link_) link_->client_.SendCall(viewId_, std::move(name), std::move(arguments));
}

void NetView::Receive(const rooms::Call& call, const rooms::RoomState& room) {
    const auto found = handlers_.find(call.name);
    if (found == handlers_.end()) return;
    const Handler handler = found->second;  // It may register others while it runs.
    // Judged by the room's state on arrival, so a call from a former master or owner is dropped.
    const int entitled = handler.sender == Sender::Master ? room.Master() : room.OwnerOf(viewId_);
    if (call.sender == entitled) handler.run(call.arguments);
}

// Release clears `link_`, so it comes last; a second withdrawal, as from OnDestroy after
// DestroyEverywhere, then does nothing.
void NetView::Withdraw() {
    if (!link_) return;
    link_->client_.DestroyObject(viewId_);
    link_->Release(viewId_);
}

}  // namespace tw
