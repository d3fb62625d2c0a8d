#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pose.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace vantorel {

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { LocalPose, WorldPose };

/// A node of the scene tree: a pose, a rectangle, components and children, all of which it owns.
///
/// One type serves the world and the interface. Outside a canvas every rectangle is empty, so anchors and pivots have
/// no effect there and `position` is simply the position under the parent.
class Object final : public Tracked {
public:
    explicit Object(std::string name = {}) : name(std::move(name)) {}

    void Describe(Fields& fields);

    std::string name;
    std::string tag;
    Layer layer;

    /// From the anchor in the parent's rectangle to this one's pivot.
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    /// Added to the distance between the anchors, so on an axis that does not stretch it is the size itself.
    Vec2 size{0};

    /// Shares of the parent's rectangle, from its bottom left corner.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    /// The share of the rectangle about which it turns and scales.
    Vec2 pivot{0.5f};

    // The rectangle

    /// The size with the stretch between the anchors.
    Vec2 RectSize() const;
    void SetRectSize(Vec2 value);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    // The pose

    /// From the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Pose LocalPose() const { return {LocalPosition(), rotation, scale}; }

    Pose WorldPose() const;
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    Vec3 Forward() const { return WorldRotation() * FORWARD; }
    void SetWorldPosition(Vec3 value);
    void SetWorldRotation(Quat value);

    /// For objects that physics steps move: draws them between their last two steps, so they glide at any frame rate.
    void SetInterpolated(bool value);

    /// After a jump inside a physics step: draws the object where it is, not on its way there.
    void SkipInterpolation();

    /// The pose to draw, which trails the true one by up to a step where objects are interpolated.
    Pose DrawnLocalPose() const;
    Pose DrawnPose() const;

    // Switching

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Runs the creation steps of what becomes active for the first time before it returns.
    void SetActive(bool value);

    /// Removes the object and all below it at the end of this frame's updates.
    void Destroy();

    // The tree

    Object* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    /// The nearest descendant of that name, active or not. In "Panel/Title" each name is sought below the one before.
    Object* Find(std::string_view path) const;

    /// The names from the scene down, joined by "/".
    std::string Path() const;

    int SiblingIndex() const;

    /// An index past the last sibling means the last place.
    void SetSiblingIndex(int index);
    void SetParent(Object& newParent, Keep keep = Keep::LocalPose);

    Object& AddChild(std::string childName);

    /// Adopts a tree that was built apart, and runs its creation steps if that makes it active.
    Object& AddChild(std::unique_ptr<Object> child);

    /// Copies the object and all below it as they are now. References inside the tree point into the copy.
    Object& Copy(Object& newParent) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component's creation step runs at once.
    Component& Add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or null. Look it up once and keep a Ref.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest from this object upward.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// From this object downward, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        ForEachComponent(search, [&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) {
                all.push_back(found);
            }
        });
        return all;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class World;

    /// What the last physics step did to an interpolated object.
    struct StepMotion {
        Pose before;
        Pose after;
        bool skipped = false;
    };

    Vec2 AnchorPoint() const;
    void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<StepMotion> stepMotion;
    bool active = true;
    bool activeInHierarchy = false;
    bool interpolated = false;
};

/// Copies the object of a component under `parent` and gives the copy's counterpart of that component.
template <class T>
T& Instantiate(const T& original, Object& parent) {
    return *original.GetObject().Copy(parent).template Get<T>();
}

}  // namespace vantorel
