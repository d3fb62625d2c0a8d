#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace vantorel {

/// Base of whatever a Ref can point to, and of whatever owns subscriptions, tweens and delayed calls.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this is destroyed.
    std::weak_ptr<const void> Life() const { return life; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A handle that owns nothing and reads as null once its target is destroyed. Using a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer pointer) : target(pointer) {
        if (pointer) {
            life = pointer->Life();
        }
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (life.expired()) {
            throw std::logic_error("A handle was used that is empty or whose target is gone");
        }
        return target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace vantorel
