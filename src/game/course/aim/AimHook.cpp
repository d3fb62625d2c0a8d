/*
 * Draws the state of one pull: each Show places the ring, stretches the band between ring and
 * ball, updates the force label and, when the force enters another range, takes on the look of
 * that range. The force and the canvas positions arrive already worked out. The ring has to be
 * updated first, since the band and the label both read the transform it is given. The current
 * range outlives Hide, so an aim that reopens in the same range starts no new fade.
 */
#include "game/course/aim/AimHook.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "game/course/aim/PullController.h"
#include "game/course/aim/PullWarpDataHolder.h"
#include "game/course/aim/UICurl.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

/// In canvas units; up to this pull there is no band.
constexpr float SLACK = 80;

/// Turns `from` to point from the ring toward the ball.
Quat TowardBall(Vec3 from, const AimHook::Pull& pull) {
    return AngleAxis(SignedAngle(Vec2(from), pull.ball - pull.ring), FORWARD);
}

}  // namespace

REGISTER_COMPONENT(AimHook);

void AimHook::Band::Describe(Fields& fields) {
    fields.Require("status", status);
    fields.Require("color", color);
    fields.Require("edgeColor", edgeColor);
    fields.Require("arrowBlurColor", arrowBlurColor);
    fields.Require("sprite", sprite);
    fields.Add("arrowSpeed", arrowSpeed);
    fields.Add("arrowBlurSpeed", arrowBlurSpeed);
}

void AimHook::Describe(Fields& fields) {
    fields.Require("hookRing", hookRing);
    fields.Require("hookRingImage", hookRingImage);
    fields.Require("hookRingEdgeImage", hookRingEdgeImage);
    fields.Require("hookRingDarkAnimator", hookRingDarkAnimator);
    fields.Require("hookBodyAttachPoint", hookBodyAttachPoint);
    fields.Require("hookBody", hookBody);
    fields.Require("hookBodyImage", hookBodyImage);
    fields.Require("hookEdgeImage", hookEdgeImage);
    fields.Require("hookArrowBlurSprite", hookArrowBlurSprite);
    fields.Require("hookArrowAnimator", hookArrowAnimator);
    fields.Require("hookArrowBlurAnimator", hookArrowBlurAnimator);
    fields.Require("pullWarpDataHolder", pullWarpDataHolder);
    fields.Require("forceText", forceText);
    fields.Require("hookRingSpeedCurve", hookRingSpeedCurve);
    fields.Add("band", bands);
    fields.Add("hookColorTransitionDuration", hookColorTransitionDuration);
    fields.Add("colorGreenForce", colorGreenForce);
    fields.Add("colorYellowForce", colorYellowForce);
    fields.Add("colorOrangeForce", colorOrangeForce);
    fields.Add("ringMinScale", ringMinScale);
    fields.Add("ringScaleMultiplier", ringScaleMultiplier);
    fields.Add("forceTextGap", forceTextGap);
}

void AimHook::Create() {
    // Read once, before Show overwrites the scale. Read any later, the growth would compound from
    // one update to the next.
    hookRingDefaultScale = hookRing->scale.x;
    for (UICurl* warp : hookBody->GetAllInChildren<UICurl>(Search::IncludeInactive)) {
        warps.emplace_back(warp);
    }
}

void AimHook::Show(const Pull& pull) {
    object->SetActive(true);
    UpdateRingTransform(pull);
    UpdateHookBody(pull);
    UpdateForceText(pull);
    const auto band = std::ranges::find(bands, StatusOf(pull), &Band::status);
    // An unchanged status is skipped, or the fades would restart with every update. A status
    // without a band in the fields leaves the last look in place.
    if (band != bands.end() && band->status != colorStatus) {
        TakeBand(*band);
    }
}

void AimHook::UpdateRingTransform(const Pull& pull) {
    // No stretch gives the default scale. With a default of 0.5 and a multiplier of 1.4, half the
    // stretch gives 0.5 * (0.7 + 1) = 0.85.
    const float ringScale = std::max(ringMinScale, hookRingDefaultScale * (ringScaleMultiplier * pull.stretch + 1));
    // The edge image is an object of its own, so it has to be moved along with the ring.
    for (Object* part : {hookRing.Get(), &hookRingEdgeImage->GetObject()}) {
        part->position = {pull.ring, 0};
        part->rotation = TowardBall(UP, pull);
        part->scale = Vec3(ringScale);
    }
    hookRingDarkAnimator->speed =
        hookRingSpeedCurve.Evaluate(static_cast<float>(pull.force) / PullController::FULL_FORCE);
}

void AimHook::UpdateHookBody(const Pull& pull) {
    // Goes through the ring's new pose to get from the ring's space to the one the ball's position
    // is in, so the point follows the ring's turn and scale.
    const Vec2 attachPoint(hookRing->LocalPose().Apply(hookBodyAttachPoint->LocalPosition()));
    const float hookBodyMagnitude = glm::distance(pull.ball, attachPoint);
    // Slack is judged to the ring's centre, while the band's length runs to the attach point.
    hookBody->SetActive(glm::distance(pull.ball, pull.ring) > SLACK);
    hookBody->position = {pull.ball, 0};
    hookBody->rotation = TowardBall(RIGHT, pull);
    hookBody->size.x = hookBodyMagnitude;

    const CurlShape shape = pullWarpDataHolder->ShapeAt(hookBodyMagnitude);
    // The layers of the band share one shape, so that they bend together.
    for (UICurl* warp : warps) {
        warp->shape = shape;
    }
}

void AimHook::UpdateForceText(const Pull& pull) {
    Object& label = forceText->GetObject();
    label.SetActive(pull.wouldShoot);
    forceText->text = pull.overpower ? Helper::Translate("Overpower") : std::to_string(pull.force) + "%";

    // The pivot is on the side that faces the ball.
    const Vec2 side(hookRing->rotation * RIGHT);
    // For a side of (1, 0) the pivot is (0, 0.5), the middle of the label's left edge, and the
    // label stands to the right of the ball.
    label.pivot = (1.0f - side) * 0.5f;
    label.position = {pull.ball + side * forceTextGap, 0};
}

// Overpower wins over the force. The limits are exclusive and have to rise: with 40, 60 and 80, a
// force of 39 is green, 40 yellow, 60 orange and 80 red. None is never returned, so the first Show
// looks for a band to take.
AimHook::ColorStatus AimHook::StatusOf(const Pull& pull) const {
    if (pull.overpower) {
        return ColorStatus::Overpower;
    }
    if (pull.force < colorGreenForce) {
        return ColorStatus::Green;
    }
    if (pull.force < colorYellowForce) {
        return ColorStatus::Yellow;
    }
    return pull.force < colorOrangeForce ? ColorStatus::Orange : ColorStatus::Red;
}

void AimHook::TakeBand(const Band& band) {
    colorStatus = band.status;
    // Fades still running toward the last band would fight the new ones over the same colours. The
    // list has to be emptied before FadeColor fills it again.
    std::ranges::for_each(colorTweens, &Tween::Kill);
    colorTweens.clear();
    FadeColor(*hookRingImage, band.color);
    FadeColor(*hookBodyImage, band.color);
    FadeColor(*hookRingEdgeImage, band.edgeColor);
    FadeColor(*hookEdgeImage, band.edgeColor);
    FadeColor(*hookArrowBlurSprite, band.arrowBlurColor);
    // The sprite and the speeds change at once; only the colours fade.
    hookBodyImage->sprite = band.sprite;
    hookArrowAnimator->speed = band.arrowSpeed;
    hookArrowBlurAnimator->speed = band.arrowBlurSpeed;
}

void AimHook::FadeColor(Image& image, Color color) {
    // Kept so that the next change of band can stop it midway.
    colorTweens.push_back(TweenTo(&image, &Graphic::color, color, hookColorTransitionDuration));
}

}  // namespace vantorel
