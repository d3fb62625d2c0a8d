/*
 * Edits the scene tree and keeps each object's cached activity in step with it. Attaching, moving
 * and switching end in RefreshActivity, which compares the cached flag with the object's own
 * switch and its parent's state, and spreads a change downward. Components affected by a change
 * are then created and switched from a list that the world holds. Destroying only notes the object
 * in the world, so the tree keeps its shape until later.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace vantorel {
namespace {

// Searches level by level, so a direct child named "Title" wins over a deeper one in an earlier
// branch. The queue grows while it is walked, which an index survives and an iterator would not.
Object* FindNearest(const Object& root, std::string_view name) {
    std::vector<const Object*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->name == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

void Object::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("tag", tag);
    fields.Add("layer", layer);
    fields.Add("active", active);
    fields.Add("interpolated", interpolated);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("size", size);
    fields.Add("anchorMin", anchorMin);
    fields.Add("anchorMax", anchorMax);
    fields.Add("pivot", pivot);
}

void Object::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

void Object::Destroy() {
    World::I->doomed.emplace_back(this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// The search does not turn back: for "Panel/Title" the nearest "Panel" is settled first, and if it
// has no "Title" below it the result is null, even if another "Panel" has one.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* found = FindNearest(*this, path.substr(0, slash));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

std::string Object::Path() const {
    // The topmost object is left out: a "Button" in the scene "Menu" gives "Menu/Button" without
    // the world's root.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

// Needs a parent, so it must not be called on the root or on a tree that is still apart.
int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    // Among A B C D, moving A to 2 rotates the first three places and gives B C A D; moving D to 1
    // rotates the last three and gives A D B C. The other siblings keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::SetParent(Object& newParent, Keep keep) {
    if (&newParent == parent) {
        return;
    }
    // Otherwise the object would come to own itself through its descendant, and the whole branch
    // would be cut off from the root.
    if (newParent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot be put below itself");
    }
    // Both are measured before Detach clears the parent, because they depend on it.
    const Pose world = WorldPose();
    const Vec2 rectSize = RectSize();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keep == Keep::WorldPose) {
        SetRectSize(rectSize);
        SetWorldPosition(world.position);
        SetWorldRotation(world.rotation);
        scale = newParent.WorldPose().Unscale(world.scale);
    }
    // A move between two active parents changes no activity, so no creation or switching steps run
    // for it.
    RefreshActivity();
}

Object& Object::AddChild(std::string childName) {
    return AddChild(std::make_unique<Object>(std::move(childName)));
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *children.emplace_back(std::move(child));
    added.parent = this;
    added.RefreshActivity();
    return added;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner is set first, so that the component's steps can already reach its object.
    added.object = this;
    added.CreateIfDue();
    added.SwitchIfDue();
    return added;
}

// The object's own components are visited even if it is inactive; the search rules out inactive
// children only.
void Object::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) {
        visit(*component);
    }
    for (const auto& child : children) {
        if (child->active || search == Search::IncludeInactive) {
            child->ForEachComponent(search, visit);
        }
    }
}

// The caller must keep the returned pointer, which is now the only owner. The place is looked up
// before the move, since the lookup compares the pointers that the move empties.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::RefreshActivity() {
    // Without a parent the right side is false, so a tree built apart stays inactive until it is
    // attached.
    if (activeInHierarchy == (active && parent && parent->activeInHierarchy)) {
        return;
    }
    // The steps may switch and move objects themselves, so the components are listed first. Nested calls stack their
    // lists on this one, which is why it is walked by index.
    std::vector<Component*>& affected = World::I->switching;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    // Creation steps run for the whole list before the first switching step, so a component being
    // switched finds the others of its branch created. Nested calls add beyond `end` and trim back
    // to it.
    for (const auto step : {&Component::CreateIfDue, &Component::SwitchIfDue}) {
        for (std::size_t index = first; index < end; ++index) {
            (affected[index]->*step)();
        }
    }
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    activeInHierarchy = !activeInHierarchy;
    // Reading fields through Describe sets only the flag. This call makes the step record and
    // enters the object in the world's list.
    SetInterpolated(interpolated);
    for (const auto& component : components) {
        affected.push_back(component.get());
        if (!activeInHierarchy) {
            component->StopRoutines();
        }
    }
    for (const auto& child : children) {
        // Inactive children are already off in the hierarchy and stay so. Active ones share their
        // parent's state, which is why flipping the flag is enough.
        if (child->active) {
            child->SpreadActivity(affected);
        }
    }
}

}  // namespace vantorel
