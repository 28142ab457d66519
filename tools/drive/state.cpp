// What a script can see of the game.

#include <algorithm>

#include "drive/driver.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/survey.hpp"
#include "online/rooms/rooms_link.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

/// To thousandths, which is all that anyone reads.
Json Rounded(double value) {
    // The added zero only clears the sign of a negative zero: -0.0004 becomes -0.4, rounds to -0,
    // and -0 + 0.0 is plain 0. An ordinary 1.23456 becomes 1235 and then 1.235.
    return std::round(value * 1000) / 1000 + 0.0;
}

// Starts from an array and not from a bare Json, so that a screen with nothing to tap still gives
// a list whose length can be asked.
Json Widgets(const Driver& driver) {
    Json names = Json::Array{};
    for (const auto& tappable : survey::Tappables(driver.CurrentScene().Get<Canvas>()))
        names.Add(tappable.path);
    return names;
}

Json Texts(const Driver& driver) {
    Json texts = Json::Object{};
    for (const auto& [name, text] : survey::Texts(driver.CurrentScene().Get<Canvas>())) texts.Set(name, text);
    return texts;
}

/// A game that cannot start says why in a notice of its own.
Json Dialog(const Driver& driver) {
    // The question of a dialog comes first, and the notice is looked up only without one. With
    // neither, the value is an empty text, so StepHomewards can take it as a string without a
    // test.
    Canvas& canvas = driver.CurrentScene().Get<Canvas>();
    const auto dialog = survey::TextAt(canvas, "UIDialog/txQuestion");
    return dialog ? *dialog : survey::TextAt(canvas, "UIStartNotice/txNotice").value_or("");
}

// Tells a text that is missing, which gives an empty Json, from one that is there but blank.
Json TextAt(const Driver& driver, std::string_view path) {
    const auto text = survey::TextAt(driver.CurrentScene().Get<Canvas>(), path);
    return text ? Json(*text) : Json();
}

// The null test has to stand first, since the other two read the widget. A widget that exists but
// does not take presses, or has no point to tap, counts as not tappable.
bool CanBeTapped(const Driver& driver, std::string_view path) {
    const Widget* widget = survey::Find(driver.CurrentScene().Get<Canvas>(), path);
    return widget && widget->TakesPresses() && survey::TapPoint(*widget);
}

Json CameraMode(const Driver& driver) {
    // Indexed by the number of the camera's mode, so 0 gives SKATE and 9 gives REPLAY. The names
    // must keep the order of that enum and cover all its values, because the index is not checked.
    constexpr const char* kNames[] = {"SKATE", "TABPARK",     "TABTRICK",   "TABTOP", "DESIGN",
                                      "GACHA", "BATTLEPAUSE", "JETCOASTER", "CART",   "REPLAY"};
    const auto* camera = driver.CurrentScene().FindComponent<CameraController>();
    return camera ? Json(kNames[static_cast<int>(camera->mode)]) : Json();
}

// Takes the first skater that is neither a computer's nor another peer's. Empty handles in the
// list are passed over, and null means that there is none: OwnSkaterState then reports nothing,
// while Driver::OwnSkater throws.
Skater* FindOwnSkater() {
    for (const Handle<Skater>& skater : DB::instance().Skaters) {
        if (skater && !skater->IsAi && !skater->IsOtherPeer) return skater.Get();
    }
    return nullptr;
}

// Shared by the own skater and the list of all, so that both use the same keys for place and
// state.
void SetPlaceAndState(Json& json, const Skater& skater) {
    const Vec3 position = skater.Object().Position();
    json.Set("x", Rounded(position.x));
    json.Set("y", Rounded(position.y));
    json.Set("z", Rounded(position.z));
    json.Set("state", std::string(SkaterState::NameOf(skater.skst->state)));
}

// A grind decides alone: while it lasts, the trick in the air is not looked at. Either pointer may
// be null, which gives an empty name.
std::string TrickUnderWay(const Skater& skater) {
    const TrickInfo* trick = skater.grind->IsGrinding() ? skater.grind->currentTrick : skater.TrickInfoOnAir;
    return trick ? trick->Name : "";
}

Json OwnSkaterState(const Driver&) {
    // Indexed by grindType in the same way as the camera's names, so the order must follow that
    // enum.
    constexpr const char* kGrindNames[] = {"NONE", "EDGE", "PIPE", "RAIL", "BOOST"};
    const Skater* skater = FindOwnSkater();
    Json json;
    if (!skater) return json;

    SetPlaceAndState(json, *skater);
    json.Set("speed", Rounded(skater->Speed()));
    json.Set("yaw", Rounded(skater->Object().EulerAngles().y));
    json.Set("grind", kGrindNames[static_cast<int>(skater->grind->grindType)]);
    json.Set("trick", TrickUnderWay(*skater));
    json.Set("score", Rounded(skater->score->SumBooked));
    return json;
}

Json AllSkaters(const Driver&) {
    Json all = Json::Array{};
    for (const Handle<Skater>& skater : DB::instance().Skaters) {
        // Handles in the list can be empty, so a position in the result may differ from the
        // position in DB.
        if (!skater) continue;
        Json json;
        json.Set("name", skater->txmName->text);
        json.Set("user", skater->UserName);
        // The peer test comes first, so a skater with both flags is a "copy". What remains as
        // "own" passes the same test as in FindOwnSkater.
        json.Set("role", skater->IsOtherPeer ? "copy" : skater->IsAi ? "computer" : "own");
        SetPlaceAndState(json, *skater);
        json.Set("clip", skater->skst->nextCurrentClip);
        json.Set("wear", skater->UserWear);
        json.Set("total", Rounded(skater->score->TotalScoreBattle));
        all.Add(json);
    }
    return all;
}

Json Room(const Driver&) {
    const rooms::RoomClient& client = RoomsLink::Client();
    Json room;
    room.Set("name", client.Room().name);
    // Only the number of players is given, so that a script can wait for it, as in "until
    // room.players 1 60".
    room.Set("players", client.Room().players.size());
    room.Set("master", client.IsMaster());
    return room;
}

// A plain function pointer is enough, since no reader captures anything; this also lets the table
// be constexpr.
struct Member {
    std::string_view name;
    Json (*read)(const Driver&);
};

// A new row shows up in both State and Value. A lambda here must return Json itself, spelled out
// where its expression has another type, or it would not convert to the pointer in Member.
constexpr Member kMembers[] = {
    {"time", [](const Driver&) { return Rounded(Time::Now()); }},
    {"scene", [](const Driver& driver) -> Json { return driver.CurrentScene().Name(); }},
    {"mode", [](const Driver&) -> Json { return DB::NameOf(DB::instance().gameMode); }},
    {"camera", CameraMode},
    {"skater", OwnSkaterState},
    {"skaters", AllSkaters},
    {"room", Room},
    {"ex", [](const Driver&) -> Json { return DB::instance().CurrentEx; }},
    {"coin", [](const Driver&) -> Json { return DB::instance().CurrentCoin; }},
    {"x", [](const Driver&) -> Json { return DB::instance().GetTotalX(); }},
    {"objects",
     [](const Driver& driver) -> Json { return driver.CurrentScene().FindAllWithTag("Jib").size(); }},
    {"dialog", Dialog},
    {"widgets", Widgets},
    {"texts", Texts},
    {"errors", [](const Driver& driver) -> Json { return driver.Errors(); }},
    {"user", [](const Driver&) -> Json { return DB::instance().UserID; }},
    {"name", [](const Driver&) -> Json { return DB::instance().UserDisplayName; }},
    {"logins", [](const Driver&) -> Json { return DB::instance().LoginCount; }},
    {"wear", [](const Driver&) -> Json { return DB::instance().StrWear; }},
};

// Takes one step into a value. A step that leads nowhere gives an empty Json instead of an error,
// so the steps after it stay empty too.
Json Inside(const Json& value, const std::string& step) {
    if (value.IsObject()) return value[step];
    if (!value.IsArray()) return {};
    const Json::Array& items = value.Items();
    if (step == "length") return items.size();
    // A step that is no number becomes -1 and fails the same range test as a negative one. In a
    // list of three, "2" gives the last item, while "3", "-1" and "x" give an empty Json.
    const int index = text::ParseInt(step).value_or(-1);
    return index >= 0 && index < std::ssize(items) ? items[index] : Json();
}

}  // namespace

Json Driver::State() const {
    Json state;
    for (const Member& member : kMembers) state.Set(member.name, member.read(*this));
    return state;
}

Json Driver::Value(std::string_view path) const {
    // Only dots separate steps, so "widgets.UIDialog/btnYes" has two and the slash stays within
    // the widget's path. "widgets.length" and "widgets.0" skip the shortcut below and are read
    // from the list.
    const std::vector<std::string> steps = text::Split(path, '.');
    // A widget answers to its name with or without its owner's, whether or not a namesake shows.
    if (steps.size() == 2 && steps[1] != "length" && !text::ParseInt(steps[1])) {
        if (steps[0] == "texts") return TextAt(*this, steps[1]);
        // Answers with a bool, whereas "widgets" alone gives the list of paths.
        if (steps[0] == "widgets") return CanBeTapped(*this, steps[1]);
    }

    // The first step must be a name in the table, or this throws; later steps may miss.
    // "skaters.0.name" reads all skaters, then takes item 0, then its name.
    const auto* member = std::ranges::find(kMembers, steps.front(), &Member::name);
    if (member == std::end(kMembers)) throw DriveError("the state has no " + steps.front());

    Json value = member->read(*this);
    for (size_t i = 1; i < steps.size(); ++i) value = Inside(value, steps[i]);
    return value;
}

Skater& Driver::OwnSkater() const {
    Skater* skater = FindOwnSkater();
    if (!skater) throw DriveError("there is no skater");
    return *skater;
}

void Driver::Meet(const std::string& owner) {
    DB& db = DB::instance();
    db.IsAllowMO = 1;
    db.CurrentParkOwnerName = owner;
    // The park and its owner's name are in DB before the UI is told to go there. The battle data
    // must already hold a second park.
    db.dbJib.JsonParkOther = db.jsonBattle.parks[1];
    OwnSkater().uiController->GoOtherPark(1, false);
}

void Driver::Place(Vec3 position, float yaw, float speed) {
    Skater& skater = OwnSkater();
    if (skater.onRagdoll) skater.rgd();
    skater.yy = yaw;
    skater.grind->railSlowTime = 0;
    // Turning comes before the velocity is set, because Forward() is read from this transform. In
    // the other order the skater would set off along the old heading.
    skater.Tra->SetEulerAngles({0, yaw, 0});
    skater.Warp(position);
    // PreVel and the body get the same velocity, so the two agree when the next step begins.
    skater.PreVel = skater.Tra->Forward() * speed;
    skater.Rigi->SetVelocity(skater.PreVel);
}

}  // namespace tw
