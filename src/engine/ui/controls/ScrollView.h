#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "engine/scene/Handler.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Lets a finger or the wheel move content that is larger than its parent, the viewport. It runs on unscaled time, and
/// anyone may move the content too. Content smaller than the viewport rests where its pivot says.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// What happens at the ends.
    enum class Movement { Elastic, Clamped, Unrestricted };

    void Describe(Fields& fields) override;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    /// Also right before the creation step.
    Object& ContentObject() const { return content ? *content : object->Child(0); }
    Object& Viewport() const { return *ContentObject().Parent(); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; 0 on an axis with nothing to scroll.
    Vec2 NormalizedPosition() const;

    /// These lay the content out first, and stop the movement.
    void SetHorizontalPosition(float normalized) { JumpTo(0, normalized); }
    void SetVerticalPosition(float normalized) { JumpTo(1, normalized); }

    void StopMovement();
    bool IsDragging() const { return isDragging; }

    /// With the normalised position, in each frame in which the content has moved or changed size, whoever did it.
    Event<Vec2> Moved;
    Handler moved;

    /// By default the first child.
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;

    /// Whether the viewport gets a mask at creation.
    bool clips = true;

    /// Of the content, in canvas units a second.
    Vec2 velocity{0};

protected:
    void Create() override;
    void SwitchedOff() override;
    void LateUpdate() override;

private:
    struct Sample {
        float age;
        Vec2 position;
    };

    /// The positions that the content may rest at.
    Rect Range() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void JumpTo(int axis, float normalized);
    void TrackVelocity(float seconds);
    void Coast(int axis, const Rect& range, float seconds);
    void FollowWheel(const Rect& range, float seconds);
    void ReportMovement();

    bool isDragging = false;

    /// In the viewport's space.
    Vec2 grabPoint{0};

    /// Where the content would have been at the grab without the resistance beyond its ends.
    Vec2 grabbedPosition{0};
    std::deque<Sample> recent;

    /// What the wheel has asked for and the content has yet to move.
    float wheelDistance = 0;
    std::optional<Vec2> reportedPosition;
    Rect reportedRange;
};

}  // namespace vantorel
