#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/guarded.hpp"

namespace tw {

/// What a widget does when it is worked: one callback, which dies with its owner.
///
///     btnOk->onTap.Set(*this, [this] { Close(); });
///     btnOk->onTap.Set(*this, &UIShop::Close);
template <class... Args>
class Action {
public:
    /// Replaces the callback before it.
    template <class Owner, class Callback>
    void Set(Owner& owner, Callback callback) {
        owner_ = Handle<Component>(&owner);
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            callback_ = std::bind_front(callback, &owner);
        } else {
            callback_ = std::move(callback);
        }
    }

    void Clear() { owner_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(owner_); }

    void operator()(Args... args) const {
        if (!owner_) return;
        const auto callback = callback_;  // It may well replace itself.
        Guarded([&] { callback(args...); });
    }

private:
    Handle<Component> owner_;
    std::function<void(Args...)> callback_;
};

}  // namespace tw
