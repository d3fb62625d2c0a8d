#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// Base of a component class that keeps a list of those that are on, in the order they were switched on.
template <class T>
class Roster : public Component {
public:
    static const std::vector<T*>& All() { return members; }

    /// The one switched on last, or null.
    static T* Newest() { return members.empty() ? nullptr : members.back(); }

protected:
    void SwitchedOn() override { members.push_back(static_cast<T*>(this)); }
    void SwitchedOff() override { std::erase(members, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> members;
};

}  // namespace vantorel
