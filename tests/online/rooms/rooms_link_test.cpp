/*
 * Plays one game frame by frame against a rooms server and plain client devices, and checks what
 * crosses between its scene and theirs. Enter registers a template, adds RoomsLink to the runtime
 * and connects; Manager then answers the room events by creating or joining the room and making
 * the game's own skater. Puppet notes what reaches an object in a list that the tests read. A
 * device that is to be master has to create its room before Enter, since the game creates one when
 * the list is empty.
 */
#include "online/rooms/rooms_link.hpp"

#include "engine/scene/resources.hpp"
#include "engine/scene/runtime.hpp"
#include "online/rooms/net_view.hpp"
#include "service/rooms/rooms_fixture.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

/// As small a networked object as uses everything that a skater does.
struct Puppet : Component, NetObjectEvents {
    void OnCreate() override {
        // The template adds Puppet before NetView, so this lookup relies on OnCreate running once
        // both are on the object.
        NetView& view = Object().Get<NetView>();
        // The view id tells the copies apart by name: view 1001 of template Skater becomes
        // Skater1001, which Find and Await look for.
        Object().name += std::to_string(view.ViewId());
        view.On("say", Sender::Owner, [this](const std::string& text, Vec3) { heard.push_back(text); });
        view.On("start", Sender::Master, [this] { heard.push_back("start"); });
        // Both lambdas have to agree on the order, position and then rotation, because the values
        // are packed and unpacked by place.
        view.Observe(
            *this, [this] { return Pack(Object().Position(), Object().Rotation()); },
            [this](Vec3 position, Quat rotation) { Object().SetPose(position, rotation); });
    }

    void OnNetInstantiate() override { heard.push_back("made"); }

    std::vector<std::string> heard;
};

struct Manager : Component, RoomEvents {
    void OnReceivedRoomListUpdate() override {
        RoomClient& client = RoomsLink::Client();
        client.RoomList().empty() ? client.CreateRoom("room") : client.JoinRoom("room");
    }

    void OnJoinedRoom() override {
        own = RoomsLink::Current().Instantiate("Skater", {1, 2, 3}).Get<NetView>();
    }
    // The handle is asked first, because own may already be gone; IsMine is reached only while the
    // object lives.
    void OnDisconnectedFromRooms(DisconnectCause) override { ownOutlivedTheRoom = own && own->IsMine(); }

    Handle<NetView> own;
    bool ownOutlivedTheRoom = false;
};

/// One game with a scene, among plain devices.
class RoomsLinkTest : public RoomsTest {
protected:
    void Enter() {
        Resources::Register<Template>("", [](std::string_view name) {
            return std::make_shared<Template>(Template{std::string(name), [](SceneObject& object) {
                                                           object.Add<Puppet>();
                                                           object.Add<NetView>();
                                                       }});
        });
        runtime.Systems().Add<RoomsLink>(
            RoomsLinkSettings{.client = {"127.0.0.1", server->Port(), kPatience, [] { return true; },
                                         [] { return CredentialOf("game"); }},
                              .templates = {"Skater"},
                              .waitsForAnswers = true});
        RoomsLink::Client().Connect("1.95");
        runtime.Frame(1.0 / 60);
    }

    void PlayUntil(const std::function<bool()>& done) {
        Until([&] {
            runtime.Frame(1.0 / 60);
            return done();
        });
    }

    SceneObject* Find(std::string_view name) { return runtime.CurrentScene().Find(name); }

    SceneObject& Await(std::string_view name) {
        PlayUntil([&] { return Find(name); });
        return *Find(name);
    }

    Runtime runtime;
    Manager& manager = runtime.CurrentScene().Create("Attach").Add<Manager>();
};

TEST_F(RoomsLinkTest, ObjectsCallsAndStreamsPassBetweenTheSceneAndOtherDevices) {
    Enter();
    ASSERT_TRUE(manager.own) << "a repeatable run connects and joins within one frame";
    EXPECT_EQ(manager.own->Object().name, "Skater1001");

    Device& other = Joins();
    const int copy = Spawn(other);
    // Await runs frames of its own inside this condition, and the stream is sent anew each round
    // until the copy has moved.
    PlayUntil([&] {
        other.client.SendStream({{copy, Pack(Vec3(4, 5, 6), Quat(1, 0, 0, 0))}});
        return !other.records.empty() && Await("Skater2001").Position() == Vec3(4, 5, 6);
    });
    EXPECT_EQ(other.records.back().values.front(), Value(Float3{1, 2, 3}));
    EXPECT_FALSE(Find("Skater2001")->Get<NetView>().IsMine());

    manager.own->Call("say", "hello", 7, 0.5f, true);
    // Destroyed after the call, so hearing of the destruction means that the call came before it.
    manager.own->Object().Destroy();
    PlayUntil([&] { return other.heard.back() == "destroyed 1001"; });
    EXPECT_EQ(other.calls.at(0).arguments, (Values{std::string("hello"), 7, 0.5f, true}));

    other.client.Disconnect();
    PlayUntil([&] { return !Find("Skater2001"); });
}

TEST_F(RoomsLinkTest, CallsFromTheWrongSenderOrWithTheWrongValuesAreDropped) {
    Device& master = Creates();
    Device& other = Joins();
    const int theirs = Spawn(other);
    Enter();
    AwaitNews(other, "created 3001");
    AwaitNews(master, "created 3001");
    const Puppet& copy = Await("Skater2001").Get<Puppet>();
    const Puppet& own = manager.own->Object().Get<Puppet>();

    other.client.CreateObject("Dialog", {}, {0, 0, 0, 1});
    other.client.CreateObject("Skater", {}, {0, 0, 0, 0});
    other.client.SendCall(3001, "start");
    other.client.SendCall(3001, "say", Pack("not the owner", kZero));
    other.client.SendCall(theirs, "unknown");
    // In turn: a missing value, a number in place of the text, one value too many, and a vector
    // scaled by 1e30.
    for (const Values& wrong :
         {Pack("too few"), Pack(1, kZero), Pack("too many", kZero, 1), Pack("far", kUp * 1e30f)}) {
        other.client.SendCall(theirs, "say", wrong);
    }
    // The two good calls go last, one per sender; once both are heard, whatever was sent before
    // them has had its chance to show up.
    other.client.SendCall(theirs, "say", Pack("hello", kUp));
    master.client.SendCall(3001, "start");
    PlayUntil([&] { return copy.heard.back() == "hello" && own.heard.back() == "start"; });

    EXPECT_THAT(copy.heard, ElementsAre("made", "hello"));
    EXPECT_THAT(own.heard, ElementsAre("made", "start"));
    EXPECT_FALSE(Find("Dialog2002") || Find("Skater2003"));
}

TEST_F(RoomsLinkTest, ANewMasterDrivesTheRoomsObjectsAndAKeepingRoomDestroysNothing) {
    Device& master = Creates({.keepObjects = true});
    SpawnForRoom(master);
    Spawn(master);
    Enter();
    const NetView& bot = Await("Skater1").Get<NetView>();
    Await("Skater1001");
    EXPECT_THROW(RoomsLink::Current().InstantiateForRoom("Skater", kZero), std::runtime_error);

    master.client.Disconnect();
    PlayUntil([&] { return bot.IsMine(); });
    // A device that joins now hears of view 1 only if the game streams it, since the old master
    // has left.
    Device& late = Joins();
    PlayUntil([&] { return std::ranges::count(late.records, 1, &StreamRecord::view) > 0; });

    server.reset();
    PlayUntil([&] { return manager.ownOutlivedTheRoom; });
    EXPECT_TRUE(manager.own && Find("Skater1") && Find("Skater1001"));
}

TEST_F(RoomsLinkTest, ALostRoomTakesItsObjectsWithItAfterTheEvent) {
    Enter();
    server.reset();
    // The handle empties when the object goes; the flag then shows that it was still there during
    // the event.
    PlayUntil([&] { return !manager.own; });
    EXPECT_TRUE(manager.ownOutlivedTheRoom);
}

}  // namespace
}  // namespace tw::rooms
