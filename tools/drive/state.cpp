// What a script can see of the game.

#include <algorithm>

#include "drive/driver.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/survey.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

/// To thousandths, which is all that anyone reads.
Json Rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0;
}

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

Json Dialog(const Driver& driver) {
    const auto texts = survey::Texts(driver.CurrentScene().Get<Canvas>());
    const auto question =
        std::ranges::find_if(texts, [](const auto& text) { return text.first.ends_with("txQuestion"); });
    return question == texts.end() ? "" : question->second;
}

struct Member {
    std::string_view name;
    Json (*read)(const Driver&);
};

constexpr Member kMembers[] = {
    {"time", [](const Driver&) { return Rounded(Time::Now()); }},
    {"scene", [](const Driver& driver) -> Json { return driver.CurrentScene().Name(); }},
    {"mode", [](const Driver&) -> Json { return DB::NameOf(DB::instance().gameMode); }},
    // TODO(Skater): "camera", "skater" and "skaters"; and Driver::OwnSkater and Driver::Place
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
};

Json Inside(const Json& value, const std::string& step) {
    if (value.IsObject()) return value[step];
    if (!value.IsArray()) return {};
    const Json::Array& items = value.Items();
    if (step == "length") return items.size();
    if (const auto index = text::ParseInt(step))
        return *index >= 0 && *index < std::ssize(items) ? items[*index] : Json();
    return std::ranges::find(items, Json(step)) != items.end();
}

}  // namespace

Json Driver::State() const {
    Json state;
    for (const Member& member : kMembers) state.Set(member.name, member.read(*this));
    return state;
}

Json Driver::Value(std::string_view path) const {
    const std::vector<std::string> steps = text::Split(path, '.');
    const auto* member = std::ranges::find(kMembers, steps.front(), &Member::name);
    if (member == std::end(kMembers)) throw DriveError("the state has no " + steps.front());

    Json value = member->read(*this);
    for (size_t i = 1; i < steps.size(); ++i) value = Inside(value, steps[i]);
    return value;
}

void Driver::Place(Vec3, float, float) {
    throw DriveError("there is no skater");
}

}  // namespace tw
