#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

/// Keeps a listener connected to a Signal for as long as it is held.
using Connection = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order in which they connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& held) { return held.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(held);
        return held;
    }

    void Emit(Args... args) const {
        // A listener may connect or disconnect others while it runs.
        const auto listeners = listeners_;
        for (const auto& held : listeners) {
            if (const auto listener = held.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace tw
