#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <source_location>
#include <stdexcept>

namespace railhead {

/// Thrown by the use of a handle that is empty or whose target is gone.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(std::source_location use = std::source_location::current());

/// Something a `Ref` can point at.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    /// Empties every handle to this now, ahead of its destructor.
    void ExpireRefs() { life_.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> life_;
};

/// A checked handle. It tests as empty once its target is destroyed, and using it then throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target) {
        if (target) life_ = static_cast<const Referable*>(target)->life_;
    }
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. The pointer stays good until the end of the frame.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }

    T* operator->() const {
        if (life_.expired()) ThrowEmptyRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or an empty handle when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// Stands for a type where a run-time key is needed. Good for lookups only: keys have no stable order.
using TypeKey = const void*;

template <class T>
inline constexpr char kTypeTag = 0;

template <class T>
constexpr TypeKey KeyOf() {
    return &kTypeTag<T>;
}

}  // namespace railhead
