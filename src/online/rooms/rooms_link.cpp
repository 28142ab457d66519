/*
 * Builds, tracks, streams and removes the objects that a room shares. An object made here first
 * gets its number from the client, and one made elsewhere arrives in OnObjectCreated; both then
 * pass through Build, which enters the view in `views_`. Incoming calls and stream records find
 * their target in that map. Release undoes the entry and the view's link together, and has to come
 * before an object is destroyed on word from the room.
 */
#include "online/rooms/rooms_link.hpp"

#include <stdexcept>

#include "engine/scene/guarded.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
#include "online/rooms/net_view.hpp"

namespace tw {
namespace {

constexpr std::chrono::milliseconds kAnswerWait{2};
constexpr double kStreamInterval = 1.0 / rooms::kStreamRecordsPerSecond;

}  // namespace

// `client_` is built from `settings_`, so that member must stay declared first.
RoomsLink::RoomsLink(RoomsLinkSettings settings)
    : settings_(std::move(settings)), client_(settings_.client, *this) {}

RoomsLink& RoomsLink::Current() {
    return Runtime::Current().Get<RoomsLink>();
}

SceneObject& RoomsLink::Instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
    const int view = client_.CreateObject(templateName, rooms::ToWire(position), rooms::ToWire(rotation));
    return BuildOwn(view, templateName, position, rotation);
}

SceneObject& RoomsLink::InstantiateForRoom(const std::string& templateName, Vec3 position, Quat rotation) {
    const int view = client_.CreateRoomObject(templateName, rooms::ToWire(position), rooms::ToWire(rotation));
    return BuildOwn(view, templateName, position, rotation);
}

void RoomsLink::OnNetwork() {
    // Polls at least once a frame. Without `waitsForAnswers` that single poll does not wait; with
    // it, the frame is held for as long as an answer is outstanding, in waits of up to 2 ms.
    do {
        const bool waits = settings_.waitsForAnswers && client_.AnswerOutstanding();
        client_.Poll(waits ? kAnswerWait : std::chrono::milliseconds{0});
    } while (settings_.waitsForAnswers && client_.AnswerOutstanding());
}

void RoomsLink::OnFrameEnd() {
    if (client_.State() == rooms::ClientState::Idle) return;
    secondsToStream_ -= Time::RealDelta();
    if (secondsToStream_ <= 0) {
        // Adding the interval carries a small overshoot into the next one, which keeps the average
        // rate. The floor of zero drops what a long stall would owe, instead of catching up with a
        // burst.
        secondsToStream_ = std::max(0.0, secondsToStream_ + kStreamInterval);
        SendStreams();
    }
    client_.Flush();
}

SceneObject& RoomsLink::BuildOwn(int view, const std::string& templateName, Vec3 position, Quat rotation) {
    // View 0 means that the client made no object.
    if (view == 0) throw std::runtime_error("this device may not create " + templateName + " in a room now");
    try {
        return Build(view, templateName, position, rotation);
    } catch (...) {
        // The number was already taken from the client, so a failed build has to give it back.
        client_.DestroyObject(view);
        throw;
    }
}

SceneObject& RoomsLink::Build(int viewId, const std::string& templateName, Vec3 position, Quat rotation) {
    Scene& scene = Runtime::Current().CurrentScene();
    SceneObject* object = nullptr;
    // The view is numbered and linked inside Assemble, so that components find its owner known
    // when they are created. The listeners below are told only after that.
    scene.Assemble([&] {
        object = &scene.Instantiate(templateName);
        object->SetPose(position, rotation);
        NetView& view = object->Get<NetView>();
        view.link_ = this;
        view.viewId_ = viewId;
        UpdateOwner(view);
        views_[viewId] = &view;
    });
    object->Notify([](Component& component) {
        if (auto* listener = dynamic_cast<NetObjectEvents*>(&component)) listener->OnNetInstantiate();
    });
    return *object;
}

void RoomsLink::UpdateOwner(NetView& view) const {
    view.owner_ = client_.Room().OwnerOf(view.viewId_);
    view.isMine_ = client_.Owns(view.viewId_);
}

NetView* RoomsLink::Find(int view) const {
    const auto found = views_.find(view);
    // The entry can outlast its object, so callers must expect null even for a known number.
    return found == views_.end() ? nullptr : found->second.Get();
}

NetView* RoomsLink::Release(int viewId) {
    NetView* view = Find(viewId);
    views_.erase(viewId);
    // With the link gone, the OnDestroy of the view no longer withdraws the object, so a removal
    // that came from the room is not sent back to it.
    if (view) view->link_ = nullptr;
    return view;
}

void RoomsLink::SendStreams() {
    std::vector<rooms::StreamRecord> records;
    for (const auto& [viewId, view] : views_) {
        if (!view || !view->IsMine() || !view->IsStreaming()) continue;
        // A writer that throws adds no record, as the push happens only after it returns.
        Guarded([&] { records.push_back({viewId, view->writeState_()}); });
    }
    client_.SendStream(std::move(records));
}

void RoomsLink::OnObjectCreated(const rooms::NetObject& object) {
    const bool isAllowed = std::ranges::count(settings_.templates, object.templateName) > 0;
    Vec3 position;
    Quat rotation;
    // Nothing is built unless the template is listed and both values pass, so a refused object has
    // no view and its later calls find no target.
    if (!isAllowed || !rooms::FromWire(object.position, position) ||
        !rooms::FromWire(object.rotation, rotation)) {
        return;
    }
    Guarded([&] { Build(object.view, object.templateName, position, rotation); });
}

void RoomsLink::OnObjectDestroyed(int viewId) {
    NetView* view = Release(viewId);
    if (view && !view->outlivesWithdrawal) view->Object().Destroy();
}

void RoomsLink::OnCall(const rooms::Call& call) {
    if (NetView* view = Find(call.view)) Guarded([&] { view->Receive(call, client_.Room()); });
}

void RoomsLink::OnStreamRecord(const rooms::StreamRecord& record) {
    NetView* view = Find(record.view);
    // Unlike calls, records are dropped while the observed component is not running.
    if (view && view->IsStreaming()) Guarded([&] { view->readState_(record.values); });
}

}  // namespace tw
