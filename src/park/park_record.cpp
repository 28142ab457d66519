/*
 * Turns a park's JSON text into records and records back into text. Both directions walk the one
 * member list in VisitMembers, so a key is spelled in one place. Parse wraps FromJson and turns
 * its JsonError into an empty result, while ToText dumps what ToJson builds.
 */
#include "park/park_record.hpp"

#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

constexpr size_t kLoggedCharacters = 200;

/// Calls `visit` with every key and its member, in the order of the file.
template <class Entry, class Visitor>
void VisitMembers(Entry& jj, Visitor visit) {
    // A member of JJ that is left out here is neither read nor written. Entry may be const, which
    // is how ToJson uses it.
    visit("a", jj.a), visit("b", jj.b);
    visit("c", jj.c), visit("d", jj.d), visit("e", jj.e);
    visit("f", jj.f), visit("g", jj.g), visit("h", jj.h), visit("i", jj.i);
    visit("px", jj.px), visit("py", jj.py), visit("pz", jj.pz);
    visit("rx", jj.rx), visit("ry", jj.ry), visit("rz", jj.rz);
    visit("sx", jj.sx), visit("sy", jj.sy), visit("sz", jj.sz);
}

// The member's type picks the overload, and with it the conversion that the JSON value must pass.
void Read(const Json& value, int& into) {
    into = value.AsInt();
}

void Read(const Json& value, std::string& into) {
    into = value.AsString();
}

}  // namespace

std::optional<JibListForJson> JibListForJson::Parse(std::string_view text) {
    try {
        return FromJson(Json::Parse(text));
    } catch (const JsonError& error) {
        log::Error("CAN'T READ JSON .SX: {}", text::Left(text, kLoggedCharacters));
        log::Info("The park could not be read: {}", error.what());
        return std::nullopt;
    }
}

JibListForJson JibListForJson::FromJson(const Json& park) {
    if (!park.IsObject()) throw JsonError("A park is an object");
    JibListForJson record{.idmg = park["idmg"].AsInt(), .parkInfo = {}};
    for (const Json& entry : park["parkInfo"].Items()) {
        // The cap is tested before the entry is, so whatever follows the thousandth is dropped,
        // even an entry that is no object.
        if (record.parkInfo.size() == kMostObjects) break;
        if (!entry.IsObject()) throw JsonError("A park's entry is an object");
        VisitMembers(record.parkInfo.emplace_back(),
                     [&entry](const char* key, auto& member) { Read(entry[key], member); });
    }
    return record;
}

Json JibListForJson::ToJson() const {
    Json::Array entries;
    for (const JJ& jj : parkInfo) {
        Json::Object entry;
        VisitMembers(jj, [&entry](const char* key, const auto& member) { entry.emplace_back(key, member); });
        entries.emplace_back(std::move(entry));
    }
    return Json::Object{{"idmg", idmg}, {"parkInfo", std::move(entries)}};
}

std::string JibListForJson::ToText() const {
    return ToJson().Dump();
}

}  // namespace tw
