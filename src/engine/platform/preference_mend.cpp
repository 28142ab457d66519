/*
 * Joins two records of what was mended, and turns a record into JSON text and back. The number of
 * each Start serves both as its rank when records are joined and as its form in the text, so
 * reordering the enumerators changes both.
 */
#include "engine/platform/preference_mend.hpp"

#include <algorithm>

#include "engine/platform/json.hpp"

namespace tw {
namespace {

template <class Names>
Json AsJson(const Names& names) {
    Json::Array items;
    for (const std::string& name : names) items.emplace_back(name);
    return Json(std::move(items));
}

template <class Names>
void Take(const Json& items, Names& names) {
    // The end position suits both containers: a vector appends there, and a set takes it as a mere
    // hint.
    for (const Json& item : items.Items()) names.insert(names.end(), item.AsString());
}

}  // namespace

PreferenceMend PreferenceMend::With(const PreferenceMend& other) const {
    PreferenceMend both = *this;
    // The later enumerator wins: Restored (1) with NewPlayer (2) gives NewPlayer.
    both.start = std::max(start, other.start);
    // Both unions come before the erase below, so a key that either record has in earlier leaves
    // lost, whichever record lost it.
    both.earlier.insert(other.earlier.begin(), other.earlier.end());
    both.lost.insert(other.lost.begin(), other.lost.end());
    for (const std::string& copy : other.kept) {
        if (std::ranges::find(both.kept, copy) == both.kept.end()) both.kept.push_back(copy);
    }
    // What came back from the copy since is no longer lost.
    for (const std::string& key : both.earlier) both.lost.erase(key);
    return both;
}

std::string PreferenceMend::ToText() const {
    return Json(Json::Object{{"start", static_cast<int>(start)},
                             {"earlier", AsJson(earlier)},
                             {"lost", AsJson(lost)},
                             {"kept", AsJson(kept)}})
               .DumpIndented() +
           "\n";
}

std::optional<PreferenceMend> PreferenceMend::FromText(const std::string& text) {
    try {
        const Json stored = Json::Parse(text);
        PreferenceMend mend;
        const int start = stored["start"].AsInt();
        // Checked before the cast, so 5 or -1 gives nothing. The upper bound must remain the last
        // enumerator.
        if (start < 0 || start > static_cast<int>(Start::TakenBack)) return std::nullopt;
        mend.start = static_cast<Start>(start);
        Take(stored["earlier"], mend.earlier);
        Take(stored["lost"], mend.lost);
        Take(stored["kept"], mend.kept);
        return mend;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace tw
