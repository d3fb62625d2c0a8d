/*
 * Draws the moving background of the loading screen: the sky, two layers of rising effects and a
 * column of balls. Show lays everything out at random, with the effects at rest; callers then set
 * the floor, drop the balls and switch animateEffects on. Ball 0 is the player's, at full scale
 * and in the middle, and the others are spread around it by index, from the lowest to the highest.
 * A dropped ball goes on to hover, while a separate chain of tilts rocks it from side to side.
 */
#include "game/startup/loading/LoadingScenery.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/displays/UIBall.h"

namespace vantorel {
namespace {

constexpr int MAX_TILT_DEGREES = 4;

// A tilt takes this share of a drop.
constexpr float SHORTEST_TILT = 0.25f;
constexpr float LONGEST_TILT = 0.75f;

bool TossCoin() {
    return Random::I->Int(0, 2) == 0;
}

/// Takes a value to the same place in another range. An empty range leads to that one's start.
float Rescale(float value, Vec2 from, Vec2 to) {
    // From {0.5, 1} to {0.2, 1}, a value of 0.75 has a share of 0.5 and becomes 0.6. The clamp
    // keeps values outside the range at its ends, and the first test avoids a division by zero.
    const float share = from.x == from.y ? 0 : std::clamp((value - from.x) / (from.y - from.x), 0.0f, 1.0f);
    return glm::mix(to.x, to.y, share);
}

}  // namespace

REGISTER_COMPONENT(LoadingScenery);

void LoadingScenery::EffectLayer::Describe(Fields& fields) {
    fields.Require("parent", parent);
    fields.Add("speed", speed);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("opacity", opacity);
}

void LoadingScenery::Describe(Fields& fields) {
    fields.Require("sky", sky);
    fields.Add("effectCount", effectCount);
    fields.Require("effectsBack", effectsBack);
    fields.Require("effectsFront", effectsFront);
    fields.Require("ballContainer", ballContainer);
    fields.Add("ballFloatHeight", ballFloatHeight);
    fields.Add("ballSpeed", ballSpeed);
    fields.Add("minBallScale", minBallScale);
    fields.Add("maxBallScale", maxBallScale);
    fields.Add("minBallOpacity", minBallOpacity);
    fields.Add("maxBallOpacity", maxBallOpacity);
}

// Also brings back balls that HideBalls has hidden. ResetEffects turns animateEffects off, so a
// caller that wants motion must set it after this.
void LoadingScenery::Show() {
    SetShown(true);
    ResetBalls();
    ResetEffects();
}

void LoadingScenery::Hide() {
    animateEffects = false;
    SetShown(false);
    for (UIBall* ball : balls) {
        ball->Reset();
    }
}

void LoadingScenery::HideBalls() {
    ballContainer->SetActive(false);
}

void LoadingScenery::FadeEffects(float seconds) {
    effectsFade.Kill();
    effectsFade = Sequence(this);
    for (const EffectLayer* layer : {&effectsBack, &effectsFront}) {
        // Both layers start at 0 and so fade together. Their opacity stays at 0 until ResetEffects
        // restores it.
        effectsFade.Insert(0, TweenFade(&layer->parent->GetOrAdd<CanvasGroup>(), 0, seconds).Ease(Ease::Linear));
    }
}

void LoadingScenery::SetFloor(float height) {
    // Taking the height from the size and moving up by half of it lifts the bottom edge by the
    // whole height and leaves the top where it was, given a centred pivot: 300 leads to -300 and
    // 150.
    ballContainer->size.y = -height;
    ballContainer->position.y = height / 2;
}

void LoadingScenery::DropBall(int index) {
    float amplitude = ballFloatHeight;
    float height = 0;
    if (index > 0) {
        const float largestEnd = std::max(BallOf(1).GetObject().scale.y, balls.back()->GetObject().scale.y);
        // Just enough room for the outermost balls to clear the player's while both hover. With a
        // ball size of 100, a float height of 10 and a larger end scale of 0.5 the spread is 1.5 *
        // 120 = 180. The ends then lie 90 from the middle: 60 for half the player's ball and its
        // swing, 30 for theirs.
        const float spread = (largestEnd + 1) * (BallOf(0).GetObject().size.y + 2 * ballFloatHeight);
        amplitude = Random::I->Float(0, ballFloatHeight * BallOf(index).GetObject().scale.y);
        // Shares run evenly from -0.5 to 0.5: of six balls, number 1 gets -0.5, number 3 gets 0
        // and number 5 gets 0.5. The division needs at least three balls.
        height = spread * (static_cast<float>(index - 1) / static_cast<float>(BallCount() - 2) - 0.5f);
    }
    // Lands one amplitude too low, because Hover swings upwards by two; the middle of the swing is
    // then the height chosen above.
    Drop(index, height - amplitude).OnComplete(this, [this, index, amplitude] { Hover(index, amplitude); });
}

// The move is relative, so it must begin with the ball at its lowest point.
void LoadingScenery::Hover(int index, float amplitude) {
    UIBall& ball = BallOf(index);
    ball.RegisterAnimation(TweenMoveY(&ball.GetObject(), 2 * amplitude, ballSpeed)
                               .Relative()
                               .Ease(Ease::InOutQuad)
                               .Loops(FOREVER, Loop::BackAndForth));
}

void LoadingScenery::Create() {
    for (UIBall* ball : ballContainer->GetAllInChildren<UIBall>(Search::IncludeInactive)) {
        balls.emplace_back(ball);
    }
    // The one effect of the scene is the last, and so among those behind.
    Image& original = *effectsBack.parent->Child(0).Get<Image>();
    // One copy fewer than effectCount, as the original counts too. For five, two copies go to the
    // front and two behind, where the original makes three.
    for (int index = 0; index < effectCount - 1; ++index) {
        const EffectLayer& layer = index < effectCount / 2 ? effectsFront : effectsBack;
        effectImages.emplace_back(&Instantiate(original, *layer.parent));
    }
    effectImages.emplace_back(&original);
}

void LoadingScenery::Update() {
    if (!animateEffects) {
        return;
    }
    for (const EffectLayer* layer : {&effectsBack, &effectsFront}) {
        for (const auto& effect : layer->parent->Children()) {
            UpdateEffect(*effect, layer->speed);
        }
    }
}

void LoadingScenery::SetShown(bool shown) const {
    for (Object* part : {sky.Get(), ballContainer.Get(), effectsBack.parent.Get(), effectsFront.parent.Get()}) {
        part->SetActive(shown);
    }
}

void LoadingScenery::ResetEffects() {
    animateEffects = false;
    effectsFade.Kill();
    for (Image* image : effectImages) {
        Object& effect = image->GetObject();
        // The parent tells the layer, since effectImages holds both in one list.
        const EffectLayer& layer = effect.Parent() == effectsFront.parent ? effectsFront : effectsBack;
        layer.parent->GetOrAdd<CanvasGroup>().alpha = 1;
        // The size comes first: the opacity follows from the width, and RandomizePosition needs it
        // to keep the effect within the area.
        effect.size.x = Random::I->Float(layer.width.x, layer.width.y);
        effect.size.y = Random::I->Float(layer.height.x, layer.height.y);
        image->color.a = Rescale(effect.size.x, layer.width, layer.opacity);
        RandomizePosition(effect);
    }
}

void LoadingScenery::RandomizePosition(Object& effect) const {
    const Vec2 area = effectsBack.parent->RectSize();
    effect.position.x = Random::I->Float(0, area.x - effect.size.x);
    // The start lies up to one area's height below zero, so the effects do not rise in step. In an
    // area 1000 high, an effect of height 50 starts between -1000 and 0 and is sent back at 1050.
    effect.position.y = -Random::I->Float(0, area.y);
}

void LoadingScenery::UpdateEffect(Object& effect, float speed) const {
    effect.position.y += GameTime::I->Delta() * speed;
    if (effect.position.y >= effect.size.y + effectsBack.parent->RectSize().y) {
        RandomizePosition(effect);
    }
}

void LoadingScenery::ResetBalls() {
    if (const Ball* selected = TemporaryStorage::I->GetCustomization<Ball>(Enums::Customization::Ball, -1)) {
        BallOf(0).SetBall(*selected);
    }
    // Handed to ChooseBallX by reference, which turns it round with each ball it puts at a side.
    float side = TossCoin() ? 1 : -1;
    for (int index = 0; index < BallCount(); ++index) {
        UIBall& ball = BallOf(index);
        Object& body = ball.GetObject();
        const float scale = index == 0 ? 1 : Random::I->Float(minBallScale, maxBallScale);
        ball.Reset();
        body.scale = Vec3(scale);
        // Raised by half its scaled height: a ball of 100 at scale 0.5 starts at 25.
        body.position = {ChooseBallX(index, scale, side), scale * body.size.y / 2, 0};
        // Smaller balls are fainter, as if farther away.
        ball.GetCanvasGroup().alpha =
            index == 0 ? 1 : Rescale(scale, {minBallScale, maxBallScale}, {minBallOpacity, maxBallOpacity});
        TiltBall(index, TossCoin());
    }
    // A copy is sorted, because the order in balls is what ties an index to its player. Moving
    // each ball to the end, from small to large, leaves the largest as the last sibling.
    std::vector<Ref<UIBall>> bySize = balls;
    std::ranges::stable_sort(bySize, {}, [](const UIBall* ball) { return ball->GetObject().scale.y; });
    for (const UIBall* ball : bySize) {
        ball->GetObject().SetSiblingIndex(BallCount());
    }
}

/// The lowest and the highest opponent stay near the middle; the others take turns at the sides.
float LoadingScenery::ChooseBallX(int index, float scale, float& side) const {
    if (index == 0) {
        return 0;
    }
    const float fullSize = BallOf(index).GetObject().size.x;
    const float size = scale * fullSize;
    if (index == 1 || index == BallCount() - 1) {
        // Keeps the ball within the width of one at full scale: a size of 100 at scale 0.6 allows
        // -20 to 20.
        return Random::I->Float((size - fullSize) / 2, (fullSize - size) / 2);
    }
    // Starts where the ball no longer overlaps a full one in the middle and ends where it touches
    // the screen's edge. With 100, scale 0.6 and a reference width of 1000, that is 80 to 470. The
    // exchange uses the current side and leaves the other for the next ball.
    return std::exchange(side, -side) * Random::I->Float((size + fullSize) / 2, (Canvas::REFERENCE_SIZE.x - size) / 2);
}

void LoadingScenery::TiltBall(int index, bool left) {
    const auto angle = static_cast<float>(Random::I->Int(1, MAX_TILT_DEGREES + 1));
    const float seconds = Random::I->Float(SHORTEST_TILT, LONGEST_TILT) * ballSpeed;
    // The end of a tilt starts the next one to the other side, with a new angle and time, so the
    // ball keeps rocking unevenly.
    BallOf(index).Rotate(left ? -angle : angle, seconds, Ease::InOutQuad).OnComplete(this, [this, index, left] {
        TiltBall(index, !left);
    });
}

Tween LoadingScenery::Drop(int index, float height) {
    // In spite of its name ballSpeed is a duration: a larger value makes the drop slower.
    return BallOf(index).RegisterAnimation(TweenLocalMoveY(&BallOf(index).GetObject(), height, ballSpeed));
}

}  // namespace vantorel
