/*
 * Moves a content object within a viewport by drag, fling, wheel and direct jumps. During a drag
 * OnDrag sets the position and LateUpdate only measures the speed; otherwise LateUpdate applies
 * the wheel, then friction or the spring, and in both cases reports last. Range is worked out anew
 * at each use, since sizes may change between frames. The drag leaves its speed in the velocity
 * that the coasting then uses up.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/HitArea.h"

namespace vantorel {
namespace {

// Lengths are in canvas units, and rates in parts a second.

/// A fling takes the finger's mean speed over this long.
constexpr float FLING_SECONDS = 0.08f;
constexpr float FASTEST_FLING = 12000;
constexpr float FRICTION_RATE = 2.2f;
constexpr float REST_SPEED = 12;

/// The share of the finger's movement that the content follows just beyond an end.
constexpr float RESISTANCE = 0.55f;
constexpr float SPRING_RATE = 16;
constexpr float REST_DISTANCE = 0.25f;

constexpr float NOTCH_DISTANCE = 220;
constexpr float WHEEL_RATE = 20;

/// How far the content follows a pull beyond its end: ever less, and never as far as the viewport is long.
float Resisted(float pull, float viewLength) {
    // In a view 1000 long, a pull of 100 moves the content about 52, and one of 10000 only about
    // 846.
    return pull * RESISTANCE / (std::abs(pull) * RESISTANCE / viewLength + 1);
}

/// The pull that Resisted turns into `excess`.
float PullFor(float excess, float viewLength) {
    // Keeps the divisor above zero when the content is as far out as the view is long, or farther,
    // which the wheel or a jump can bring about.
    constexpr float LEAST_SLACK = 0.05f;
    return excess / (RESISTANCE * std::max(1 - std::abs(excess) / viewLength, LEAST_SLACK));
}

// At least 1, because the resistance divides by it.
Vec2 ViewSize(const Object& viewport) {
    return glm::max(viewport.RectSize(), 1.0f);
}

}  // namespace

REGISTER_ELEMENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", content);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("movement", movement);
    fields.Add("inertia", inertia);
    fields.Add("clips", clips);
    fields.Add("moved", moved);
}

void ScrollView::Create() {
    if (!content && object->ChildCount() == 0) {
        SetEnabled(false);
        throw std::logic_error("a scroll view needs content");
    }
    content = &ContentObject();
    HitArea::Ensure(*object);
    if (clips) {
        Viewport().GetOrAdd<RectMask>();
    }
}

void ScrollView::SwitchedOff() {
    isDragging = false;
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
    wheelDistance = 0;
}

// The positions at which the content leaves no gap in the view. At the highest its low edge meets
// the view's low edge, at the lowest the high edges meet: with pivot and anchor at the low edge, a
// content of 300 in a view of 100 may stand from -200 to 0. Smaller content counts as large as the
// view, which leaves a single position.
Rect ScrollView::Range() const {
    const Object& moving = ContentObject();
    const Rect view = Viewport().LocalRect();
    const Vec2 size = glm::max(moving.RectSize() * Vec2(moving.scale), view.Size());
    const Vec2 anchor = view.At(glm::mix(moving.anchorMin, moving.anchorMax, moving.pivot));
    const Vec2 highest = view.min + size * moving.pivot - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Runs from 0 at the highest position to 1 at the lowest: in a range from -200 to 0, position
    // -50 gives 0.25. Beyond an end it leaves 0 to 1, and an axis without room gives 0.
    const Vec2 travelled = range.max - Vec2(ContentObject().position);
    const auto share = [&](int axis) { return range.Size()[axis] > 0 ? travelled[axis] / range.Size()[axis] : 0; };
    return {share(0), share(1)};
}

void ScrollView::JumpTo(int axis, float normalized) {
    // The range depends on sizes that the layout sets, so content changed in this frame must be
    // laid out first.
    Layout::Run(*object);
    const Rect range = Range();
    ContentObject().position[axis] = LerpUnclamped(range.max[axis], range.min[axis], normalized);
    StopMovement();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsOn()) {
        return;
    }
    isDragging = true;
    // The point before this movement, so that the movement that began the drag is not lost.
    grabPoint = ScreenToLocal(Viewport(), event.position - event.delta);
    grabbedPosition = content->position;
    recent = {{0, grabbedPosition}};
    // Content caught beyond an end already stands at a resisted place. Taking that as the pull
    // would resist it twice and make it jump, so the pull behind it is restored: in a view of
    // 1000, an excess of about 52 becomes 100.
    if (movement == Movement::Elastic) {
        const Rect range = Range();
        const Vec2 inside = glm::clamp(grabbedPosition, range.min, range.max);
        const Vec2 view = ViewSize(Viewport());
        const Vec2 excess = grabbedPosition - inside;
        grabbedPosition = inside + Vec2(PullFor(excess.x, view.x), PullFor(excess.y, view.y));
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) {
        return;
    }
    const Rect range = Range();
    const Vec2 wanted = grabbedPosition + ScreenToLocal(Viewport(), event.position) - grabPoint;
    const Vec2 inside = movement == Movement::Unrestricted ? wanted : glm::clamp(wanted, range.min, range.max);
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            // Within the range the pull is 0 and the content follows the finger exactly.
            const float pull = movement == Movement::Elastic ? wanted[axis] - inside[axis] : 0;
            content->position[axis] = inside[axis] + Resisted(pull, ViewSize(Viewport())[axis]);
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    if (!inertia) {
        StopMovement();
    }
}

bool ScrollView::OnWheel(float notches) {
    if (vertical && !isDragging) {
        velocity = Vec2(0);
        // Turns add up, and FollowWheel pays the sum out over the next frames.
        wheelDistance -= notches * NOTCH_DISTANCE;
    }
    return vertical;
}

void ScrollView::LateUpdate() {
    const float seconds = GameTime::I->UnscaledDelta();
    if (isDragging) {
        TrackVelocity(seconds);
    } else {
        const Rect range = Range();
        FollowWheel(range, seconds);
        Coast(0, range, seconds);
        Coast(1, range, seconds);
    }
    ReportMovement();
}

// Drops the oldest sample only while the next is old enough too, so the mean spans at least the
// fling time once the drag has lasted that long. A finger that rests before it lifts fills the
// samples with one position, and no fling follows. The age test avoids a division by zero when no
// time has passed.
void ScrollView::TrackVelocity(float seconds) {
    for (Sample& sample : recent) {
        sample.age += seconds;
    }
    while (recent.size() > 1 && recent[1].age >= FLING_SECONDS) {
        recent.pop_front();
    }
    const Vec2 position = content->position;
    if (const Sample& oldest = recent.front(); oldest.age > 0) {
        velocity = glm::clamp((position - oldest.position) / oldest.age, -FASTEST_FLING, FASTEST_FLING);
    }
    recent.push_back({0, position});
}

void ScrollView::FollowWheel(const Rect& range, float seconds) {
    if (wheelDistance == 0) {
        return;
    }
    float& position = content->position.y;
    if (movement != Movement::Unrestricted) {
        // Cuts the distance to what the range allows, so turns at an end do not pile up and delay
        // the way back.
        wheelDistance = std::clamp(position + wheelDistance, range.min.y, range.max.y) - position;
    }
    // Exponential, so the frame rate does not change the path: of 220 units, 0.05 seconds leave
    // about 81 and move the content 139.
    const float left = std::abs(wheelDistance) < REST_DISTANCE ? 0 : wheelDistance * std::exp(-WHEEL_RATE * seconds);
    position += wheelDistance - left;
    wheelDistance = left;
}

void ScrollView::Coast(int axis, const Rect& range, float seconds) {
    float& position = content->position[axis];
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
        speed = 0;
        return;
    }
    const float end = std::clamp(position, range.min[axis], range.max[axis]);
    if (movement == Movement::Elastic && position != end) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-SPRING_RATE * seconds);
        const float before = position - end;
        // From rest at 100 beyond the end, 0.0625 seconds give a push of 100 and leave an excess
        // of about 74. The speed is the derivative of the same formula, so both must use the
        // values from before the step.
        const float push = (speed + SPRING_RATE * before) * seconds;
        const float excess = (before + push) * decay;
        // Crossing the end also counts as arrival, or a quick return would carry on into the
        // range.
        const bool isBack = excess * before < 0 || std::abs(excess) < REST_DISTANCE;
        speed = isBack ? 0 : (speed - SPRING_RATE * push) * decay;
        position = isBack ? end : end + excess;
        return;
    }
    // Elastic content may run past its end here with its speed kept; the spring takes over in the
    // next frame.
    speed = inertia && std::abs(speed) > REST_SPEED ? speed * std::exp(-FRICTION_RATE * seconds) : 0;
    position += speed * seconds;
    if (movement == Movement::Clamped && (position < range.min[axis] || position > range.max[axis])) {
        position = std::clamp(position, range.min[axis], range.max[axis]);
        speed = 0;
    }
}

void ScrollView::ReportMovement() {
    const Vec2 position = content->position;
    const Rect range = Range();
    // The range counts too, because a change of size alters the normalized position even while the
    // content stands still.
    if (position != reportedPosition || range != reportedRange) {
        reportedPosition = position;
        reportedRange = range;
        Moved.Raise(NormalizedPosition());
        moved.Call();
    }
}

}  // namespace vantorel
