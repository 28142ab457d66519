/*
 * Makes resources by type and path and shares them for as long as they are kept. Load asks Cached,
 * which on a miss tries the makers with a fitting prefix until one returns something. Clear drops
 * the makers along with the resources, so loading afterwards needs new registrations.
 */
#include "engine/scene/resources.hpp"

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

namespace tw {
namespace {

struct Maker {
    std::string prefix;
    std::function<std::shared_ptr<void>(std::string_view)> make;
};

struct Shelf {
    std::vector<Maker> makers;  ///< The longest prefix first.
    std::map<std::string, std::shared_ptr<void>, std::less<>> made;
};

std::map<std::type_index, Shelf> shelves;

}  // namespace

void Resources::Register(const std::type_info& type, std::string prefix,
                         std::function<Resource(std::string_view)> make) {
    auto& makers = shelves[type].makers;
    // Goes before the first prefix that is no longer than its own, so of two equal prefixes the
    // later one is tried first.
    const auto shorter = std::ranges::find_if(
        makers, [&](const Maker& maker) { return maker.prefix.size() <= prefix.size(); });
    makers.insert(shorter, {std::move(prefix), std::move(make)});
}

Resources::Resource Resources::Load(const std::type_info& type, std::string_view path) {
    return Cached(type, path, [&]() -> Resource {
        for (const Maker& maker : shelves[type].makers) {
            if (!path.starts_with(maker.prefix)) continue;
            if (Resource resource = maker.make(path.substr(maker.prefix.size()))) return resource;
        }
        return nullptr;
    });
}

Resources::Resource Resources::Cached(const std::type_info& type, std::string_view key,
                                      const std::function<Resource()>& make) {
    // Making a resource may load others, but adding to a std::map leaves this reference valid.
    auto& made = shelves[type].made;
    if (const auto known = made.find(key); known != made.end()) return known->second;
    Resource resource = make();
    // A failure is not remembered, so the next request tries again.
    if (resource) made.emplace(key, resource);
    return resource;
}

void Resources::ReleaseUnused() {
    // One resource may be the last holder of another.
    for (size_t released = 1; released > 0;) {
        released = 0;
        for (auto& [type, shelf] : shelves) {
            // A count of 1 means that only the shelf holds it. If A holds B and B is visited
            // first, one pass drops A, the next B, and a third ends the loop.
            released +=
                std::erase_if(shelf.made, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

void Resources::Clear() {
    shelves.clear();
}

}  // namespace tw
