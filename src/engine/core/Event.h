#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace vantorel {

/// Lets one listener be taken off its event early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> cancelled) : cancelled(std::move(cancelled)) {}

    void Cancel() const {
        if (const auto flag = cancelled.lock()) {
            *flag = true;
        }
    }

private:
    std::weak_ptr<bool> cancelled;
};

/// Calls its listeners at once, in the order they subscribed. A listener ends with its owner. One that is added during
/// a raise is first called by the next; one that is removed during a raise is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `listener` is a method of the owner or any callable; it takes either all of the arguments or none.
    template <class Owner, class Callable>
    Subscription Subscribe(Owner* owner, Callable listener) {
        const auto added = std::make_shared<Listener>(owner, owner->Life(), Adapt(owner, std::move(listener)));
        // A raise in progress keeps walking the old list.
        const auto next = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& entry) { return !entry->IsLive(); });
        next->push_back(added);
        listeners = next;
        return Subscription(std::shared_ptr<bool>(added, &added->cancelled));
    }

    /// Removes every listener of one owner.
    void Unsubscribe(const Tracked* owner) {
        ForEach([owner](Listener& listener) {
            if (listener.owner == owner) {
                listener.cancelled = true;
            }
        });
    }

    void Clear() {
        ForEach([](Listener& listener) { listener.cancelled = true; });
    }

    bool HasListeners() const { return listeners && std::ranges::any_of(*listeners, &Listener::IsLive); }

    void Raise(Args... args) const {
        ForEach([&](Listener& listener) { listener.call(args...); });
    }

    /// As Raise, but hands each listener's call to `wrap`, which may keep a failure to that one listener.
    template <class Wrap>
    void RaiseThrough(const Wrap& wrap, Args... args) const {
        ForEach([&](Listener& listener) { wrap([&] { listener.call(args...); }); });
    }

private:
    struct Listener {
        const Tracked* owner;
        std::weak_ptr<const void> life;
        std::function<void(Args...)> call;
        bool cancelled = false;

        bool IsLive() const { return !cancelled && !life.expired(); }
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Owner, class Callable>
    static std::function<void(Args...)> Adapt(Owner* owner, Callable listener) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Adapt(owner, std::bind_front(listener, owner));
        } else if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return listener;
        } else {
            return [listener](Args...) mutable { listener(); };
        }
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto list = listeners) {
            for (const auto& listener : *list) {
                if (listener->IsLive()) {
                    visit(*listener);
                }
            }
        }
    }

    std::shared_ptr<const List> listeners;
};

}  // namespace vantorel
