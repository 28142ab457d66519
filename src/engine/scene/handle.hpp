#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tw {

/// The base of whatever a Handle can refer to. Main thread only.
class Mortal {
public:
    /// A slot in the table of the living, and which of its tenants is meant.
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    static bool IsAlive(Id id) { return id.generation != 0 && generations_[id.index] == id.generation; }

protected:
    Mortal();
    ~Mortal();

private:
    template <class T>
    friend class Handle;

    static const std::uint32_t* generations_;
    Id id_;
};

[[noreturn]] void ThrowEmptyHandle(const char* mangledName);

/// A weak reference that becomes empty when its target dies. Going through an empty one throws,
/// which ends the current callback and no more. T may be only declared where the handle is.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->Mortal::id_ : Mortal::Id{}) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return Mortal::IsAlive(id_) ? target_ : nullptr; }
    explicit operator bool() const { return Mortal::IsAlive(id_); }

    T& operator*() const {
        if (!Mortal::IsAlive(id_)) ThrowEmptyHandle(typeid(Handle).name());
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

private:
    T* target_ = nullptr;
    Mortal::Id id_;
};

}  // namespace tw
