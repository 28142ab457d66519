/*
 * Keeps the table that tells handles whether their target lives. Each Mortal takes a vacant slot
 * and notes its generation; its destructor raises that number, so old ids stop matching even when
 * the slot is reused.
 */
#include "engine/scene/handle.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace tw {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

Slots& TheSlots() {
    // Never destroyed: handles in other statics may be asked to the very end.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

const std::uint32_t* Mortal::generations_ = nullptr;

Mortal::Mortal() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing may have moved the vector's storage, so the pointer that IsAlive reads is set
        // anew.
        generations_ = slots.generations.data();
    }
    id_ = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Mortal::~Mortal() {
    Slots& slots = TheSlots();
    ++slots.generations[id_.index];
    slots.vacant.push_back(id_.index);
}

void ThrowEmptyHandle(const char* mangledName) {
    throw std::logic_error(std::string("empty handle: ") + mangledName);
}

}  // namespace tw
