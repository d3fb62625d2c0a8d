/*
 * Flies copies of a picture from a source to a target, all placed in the coordinates of
 * rewardParent. Animate gathers what the copies share in a Flight and launches each with its own
 * index, which staggers the start and the arrival. Each copy runs its own sequence, destroys
 * itself at the end and reports to Flight::Arrive. An optional text copy runs beside them and
 * reports nothing.
 */
#include "game/ui/toolkit/displays/RewardAnimator.h"

#include "engine/animation/Sequence.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

constexpr float ARRIVAL_ALPHA = 0.25f;

// The floating text against a picture.
constexpr float TEXT_RANGE_FACTOR = 2;
constexpr float TEXT_TIME_FACTOR = 3;

}  // namespace

REGISTER_COMPONENT(RewardAnimator);

void RewardAnimator::Describe(Fields& fields) {
    fields.Add("spawnRange", spawnRange);
    fields.Add("spawnDelay", spawnDelay);
    fields.Add("spawnSpeed", spawnSpeed);
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("animationDelay", animationDelay);
    fields.Add("maxItems", maxItems);
    fields.Add("rewardParent", rewardParent);
}

void RewardAnimator::Animate(const Image& source, const Object& target, int count, std::function<void(bool)> onFinished,
                             bool noRange, const Label* text, std::optional<Enums::Sounds> sound) {
    // `count` is the number of copies, not the reward's amount: 25 becomes 10 with the default
    // maxItems. With `noRange` it is 1 whatever was asked. A count of 0 launches nothing, so
    // `onFinished` is not called.
    const Flight flight{.from = CenterOf(source.GetObject()),
                        .to = CenterOf(target),
                        .count = noRange ? 1 : std::min(count, maxItems),
                        .noRange = noRange,
                        .onFinished = std::move(onFinished),
                        .sound = sound};
    for (int index = 0; index < flight.count; ++index) {
        Launch(source, flight, index);
    }
    if (text && flight.count > 0) {
        Float(*text, flight);
    }
}

void RewardAnimator::Flight::Arrive(int index) const {
    // Copies arrive in the order of their indices, so index 0 is the first and count - 1 the last.
    // A single copy is both and calls back twice, with true and then false.
    if (onFinished && index == 0) {
        onFinished(true);
    }
    if (onFinished && index == count - 1) {
        onFinished(false);
    }
    if (sound) {
        SoundController::I->PlaySound(*sound);
    }
}

void RewardAnimator::Create() {
    I = this;
    // CenterOf and HiddenCopy dereference the parent, so it has to be set before the first
    // Animate.
    if (!rewardParent) {
        rewardParent = object;
    }
}

Vec2 RewardAnimator::CenterOf(const Object& other) const {
    return ScreenToLocal(*rewardParent, ScreenBounds(other).Center());
}

Object& RewardAnimator::HiddenCopy(const Object& original, Vec2 place) const {
    Object& copy = original.Copy(*rewardParent);
    // Stays hidden until its sequence has waited out the delay; otherwise the whole stack would
    // show on the source at once.
    copy.SetActive(false);
    // Both anchors sit on one point, so the copy does not stretch with its new parent and keeps
    // the size measured on the original.
    copy.anchorMin = copy.anchorMax = rewardParent->pivot;
    copy.pivot = Vec2(0.5f);
    copy.size = original.RectSize();
    copy.scale = Vec3(1);
    copy.position = Vec3(place, 0);
    return copy;
}

Vec2 RewardAnimator::Scatter(const Object& copy, float range) const {
    // With a range of 0.9, a copy 100 wide lands up to 90 to either side of its start.
    const Vec2 reach = copy.size * range;
    return Vec2(copy.position) + Vec2{Random::I->Float(-reach.x, reach.x), Random::I->Float(-reach.y, reach.y)};
}

void RewardAnimator::Launch(const Image& source, const Flight& flight, int index) {
    const Ref<Object> copy = &HiddenCopy(source.GetObject(), flight.from);
    Image* picture = copy->Get<Image>();
    // A scattered copy fades in, and one that flies straight shows at once.
    picture->color = flight.noRange ? WHITE : picture->color.WithAlpha(0);
    // With the default times, copy 0 waits 0.03 s, spreads for 0.25 s and flies for 0.5 s,
    // arriving at 0.78 s. Each further copy arrives 0.07 s later, so the tenth lands at 1.41 s.
    Sequence(copy)
        .Wait(spawnDelay * static_cast<float>(index + 1))
        .Call([copy] { copy->SetActive(true); })
        .Append(TweenMove(copy, flight.noRange ? flight.from : Scatter(*copy, spawnRange), spawnSpeed))
        .Join(TweenFade(picture, 1, spawnSpeed))
        .Wait(animationDelay * static_cast<float>(index))
        .Append(TweenMove(copy, flight.to, animationSpeed).Ease(Ease::InQuad))
        .Join(TweenFade(picture, ARRIVAL_ALPHA, animationSpeed).Ease(Ease::InExpo))
        .Call([copy, flight, index] {
            // The lambda holds its own copy of `flight`, because the one in Animate is gone long
            // before a picture arrives.
            copy->Destroy();
            flight.Arrive(index);
        });
}

void RewardAnimator::Float(const Label& text, const Flight& flight) {
    const Ref<Object> copy = &HiddenCopy(text.GetObject(), flight.from);
    Label* label = copy->Get<Label>();
    label->color.a = 0;
    // The text appears together with the last picture. It drifts for 0.75 s, three times
    // spawnSpeed, fading in during the first 0.25 s, and fades out only after the move has ended.
    Sequence(copy)
        .Wait(spawnDelay * static_cast<float>(flight.count))
        .Call([copy] { copy->SetActive(true); })
        .Append(TweenMove(copy, Scatter(*copy, spawnRange * TEXT_RANGE_FACTOR), spawnSpeed * TEXT_TIME_FACTOR))
        .Join(TweenFade(label, 1, spawnSpeed))
        .Append(TweenFade(label, 0, spawnSpeed))
        .Call([copy] { copy->Destroy(); });
}

}  // namespace vantorel
