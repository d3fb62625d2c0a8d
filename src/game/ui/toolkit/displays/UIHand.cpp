/*
 * Plays a looping gesture at a point of the world: the hand fades in, presses, drags along the
 * arrow, lets go and fades out. Animate places and turns the parts, then PlayGesture builds the
 * sequence, which starts itself again on completion. Stop kills it and hides everything.
 * currentDirection is set only while a gesture plays, so repeated calls to Animate do not restart
 * it.
 */
#include "game/ui/toolkit/displays/UIHand.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace vantorel {
namespace {

// How the arrow is turned for a direction, and where it begins. With a drag length of 400, Left
// begins 200 right of the point and ends 200 left of it, so the drag is centred on the point.
struct Bearing {
    float degrees;

    /// Where the gesture begins, in drag lengths right of the point.
    float start;
};

/// By UIHand::Direction.
constexpr std::array<Bearing, 3> BEARINGS{{{0, 0}, {-90, 0.5f}, {90, -0.5f}}};

}  // namespace

REGISTER_COMPONENT(UIHand);

void UIHand::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("fadeDelay", fadeDelay);
    fields.Add("pressSpeed", pressSpeed);
    fields.Add("pressScale", pressScale);
    fields.Add("dragSpeed", dragSpeed);
    fields.Add("dragLength", dragLength);
    fields.Require("arrow", arrow);
    fields.Require("hand", hand);
}

void UIHand::Create() {
    I = this;
    canvasGroup = &object->GetOrAdd<CanvasGroup>();
    Stop();
}

void UIHand::Animate(Vec3 worldPosition, Direction direction) {
    const Camera* camera = Camera::Newest();
    // While the same direction plays, a new position is ignored too. Call Stop first to move the
    // gesture.
    if (currentDirection == direction || !camera) {
        return;
    }
    const Bearing& bearing = BEARINGS.at(static_cast<std::size_t>(direction));
    object->SetWorldPosition(Vec3(Vec2(camera->WorldToScreen(worldPosition)), 0));
    object->position.x += dragLength * bearing.start;
    arrow->rotation = AngleAxis(bearing.degrees, FORWARD);
    // The arrow carries the hand and turns it along, so its world rotation is set back to that of
    // the whole.
    hand->SetWorldRotation(object->WorldRotation());
    Stop();
    PlayGesture();
    // Must follow Stop, which clears the direction.
    currentDirection = direction;
}

void UIHand::Stop() {
    sequence.Kill();
    canvasGroup->alpha = 0;
    currentDirection.reset();
}

void UIHand::PlayGesture() {
    // Each round starts from a short arrow and an unpressed hand, since the last round left the
    // arrow at full length.
    arrow->size.y = 0;
    hand->scale = Vec3(1);
    // With the default timings a round takes 4 seconds: 1 of fading, 0.8 of pressing, 0.7 of
    // dragging and 1.5 of waiting.
    sequence = Sequence(this).Ease(Ease::OutCubic).OnComplete(this, &UIHand::PlayGesture);
    sequence.Append(TweenFade(canvasGroup, 1, fadeDelay)).Wait(delay);
    sequence.Append(TweenScale(hand, pressScale, pressSpeed).Ease(Ease::OutBack)).Wait(delay);
    sequence.Append(TweenHeight(arrow, dragLength, dragSpeed).Ease(Ease::OutQuart)).Wait(delay);
    sequence.Append(TweenScale(hand, 1, pressSpeed).Ease(Ease::OutBack)).Wait(delay);
    sequence.Append(TweenFade(canvasGroup, 0, fadeDelay)).Wait(delay);
}

}  // namespace vantorel
