/*
 * Holds the systems in the order of their making, gives them their turns in that order, each
 * guarded on its own, and destroys them from last to first.
 */
#include "engine/scene/system.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/guarded.hpp"

namespace tw {

void SystemSet::Clear() {
    while (!systems_.empty()) {
        // Taken out of the set before it is destroyed, so its destructor finds a set that no
        // longer holds it.
        const std::unique_ptr<System> last = std::move(systems_.back().system);
        systems_.pop_back();
    }
}

// The size is read anew on each pass, so a system added during a turn still gets its own in the
// same round.
void SystemSet::Call(void (System::*turn)()) {
    // By index: a turn may make another system.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded([&] { (*systems_[i].system.*turn)(); });
}

void SystemSet::Pause(bool isPaused) {
    for (size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i].system->OnPause(isPaused); });
}

bool SystemSet::IsAwaitingAnswer() const {
    return std::ranges::any_of(systems_, [](const Entry& entry) { return entry.system->IsAwaitingAnswer(); });
}

System* SystemSet::Find(const std::type_info& type) const {
    // The program is linked statically, so a type has one address.
    const auto entry = std::ranges::find(systems_, &type, &Entry::type);
    return entry == systems_.end() ? nullptr : entry->system.get();
}

void SystemSet::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("no such system: ") + type.name());
}

}  // namespace tw
