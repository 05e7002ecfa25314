#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace railhead {

/// Calls its subscribers in the order they came. A subscription ends with its owner, not when the owner is
/// merely inactive. Handlers may subscribe and unsubscribe: one added during a `Raise` waits for the next,
/// one removed is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Referable& owner, Handler handler) {
        Sweep();
        subscriptions_.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
    }

    /// `event.Subscribe(*this, &Foo::OnSomething)`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Referable& owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner == &owner) subscription->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& subscription : subscriptions_) subscription->owner = nullptr;
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscriptions_, [](const auto& entry) { return entry->owner.Get(); });
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = subscriptions_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Subscription& subscription = *subscriptions_[i];
            if (const Referable* owner = subscription.owner.Get()) {
                Guarded(owner, "an event handler", [&] { subscription.handler(args...); });
            }
        }
        --raising_;
        Sweep();
    }

private:
    struct Subscription {
        Ref<Referable> owner;
        Handler handler;
    };

    void Sweep() {
        if (raising_ == 0) std::erase_if(subscriptions_, [](const auto& entry) { return !entry->owner; });
    }

    // Held by pointer so that a running handler stays in place while the list grows.
    std::vector<std::unique_ptr<Subscription>> subscriptions_;
    int raising_ = 0;
};

}  // namespace railhead
