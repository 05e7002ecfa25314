#pragma once

#include "engine/core/ref.h"

namespace railhead {

/// The current runtime's slot for the type with this key.
Ref<Referable>& InstanceSlot(TypeKey key);

/// A manager's one instance, kept per runtime. Declare `static constexpr Instance<Foo> instance{};`,
/// assign `instance = this;` and use it like a `Ref<Foo>`.
template <class T>
class Instance {
public:
    const Instance& operator=(T* manager) const {
        InstanceSlot(KeyOf<T>()) = manager;
        return *this;
    }

    T* Get() const { return static_cast<T*>(InstanceSlot(KeyOf<T>()).Get()); }
    explicit operator bool() const { return static_cast<bool>(InstanceSlot(KeyOf<T>())); }

    T* operator->() const {
        T* manager = Get();
        if (!manager) ThrowEmptyRef();
        return manager;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace railhead
