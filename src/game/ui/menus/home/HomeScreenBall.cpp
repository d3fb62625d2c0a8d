/*
 * Brings the menu ball from the loading screen down to the grass. While the given tween runs, the
 * ball copies the loading ball, and the tween's end starts the drop; the other SetupBall skips
 * both and places it directly. Both ways end in OnBallLanded, which marks the menu as loaded and
 * then looks for unclaimed steps of the gems ladder.
 */
#include "engine/animation/Sequence.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIBall.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float DROP_SECONDS = 1;
constexpr float FIRST_BOUNCE = 0.25f;
constexpr float SECOND_BOUNCE = 0.65f;

float RollOf(const Object& object) {
    return SignedAngle(Vec2(RIGHT), Vec2(object.rotation * RIGHT));
}

/// Gives a round object the place and the size on the screen of one on another canvas.
void Cover(Object& follower, const Object& leader) {
    const Vec2 center = ScreenToLocal(*follower.Parent(), ScreenBounds(leader).Center());
    follower.SetLocalPosition(Vec3(center, 0));
    // The two rects may differ in height, and the scale makes up for it: a leader 300 high at
    // scale 1 gives a follower 200 high a scale of 1.5.
    follower.scale = leader.scale * leader.RectSize().y / follower.RectSize().y;
}

}  // namespace

void HomeScreen::SetupBall(UIBall& loadingBall, const Tween& tween) {
    // A drop still under way would go on moving the ball against its new placement.
    ballDrop.Kill();
    menuAnim->Play(0);
    const auto follow = [this, leader = Ref<UIBall>(&loadingBall)] {
        Cover(ball->GetObject(), leader->GetObject());
        ball->Rotate(RollOf(leader->GetObject()), 0);
        UpdateBallShadow(BallRestingHeight());
    };
    tween.OnStart(this, follow).OnUpdate(this, follow).OnComplete(this, &HomeScreen::DropBall);
}

void HomeScreen::SetupBall() {
    ballDrop.Kill();
    ball->GetObject().position = {0, BallRestingHeight(), 0};
    ball->GetObject().scale = Vec3(1);
    ball->SetColor(UIBall::Colors::Green);
    OnBallLanded();
}

void HomeScreen::UpdateBallSprite() {
    if (const Ball* selected = TemporaryStorage::I->GetCustomization<Ball>(Enums::Customization::Ball, -1)) {
        ball->SetBall(*selected);
    }
}

float HomeScreen::BallRestingHeight() const {
    const Object& rolling = ball->GetObject();
    // The pivot is measured from the parent's bottom, so its height is taken off, and half the
    // ball lifts the centre above the grass. Pivot 300, parent 2000 and ball 200 give 300 - 2000 +
    // 100 = -1600.
    return ballPivot->position.y - rolling.Parent()->RectSize().y + rolling.RectSize().y / 2;
}

void HomeScreen::UpdateBallShadow(float targetY) {
    // Full size at rest and shrinking evenly with height: at the default threshold of 600, a ball
    // 150 units up has a shadow of 0.75, and from 600 up it has none.
    const float share = Clamp01(1 - (ball->GetObject().position.y - targetY) / ballShadowHeightThreshold);
    ballShadow->GetObject().scale = {share, share, 1};
}

void HomeScreen::DropBall() {
    const float rest = BallRestingHeight();
    ball->SetColor(UIBall::Colors::Green);
    ballDrop = Sequence(this)
                   .Append(TweenMoveY(&ball->GetObject(), rest, DROP_SECONDS).Ease(Ease::OutBounce))
                   .Join(TweenMoveX(&ball->GetObject(), 0, DROP_SECONDS))
                   .Join(TweenScale(&ball->GetObject(), 1, SECOND_BOUNCE))
                   .Join(ball->Rotate(0, DROP_SECONDS))
                   .CallAt(FIRST_BOUNCE, [] { SoundController::I->PlaySound(Enums::Sounds::BallHitGrass1); })
                   .CallAt(SECOND_BOUNCE, [] { SoundController::I->PlaySound(Enums::Sounds::BallHitGrass2); })
                   .OnUpdate(this, [this, rest] { UpdateBallShadow(rest); })
                   .OnComplete(this, &HomeScreen::OnBallLanded);
}

void HomeScreen::OnBallLanded() {
    UpdateBallShadow(BallRestingHeight());
    emotesButton->Fade(true);
    MenuLoaded = true;
    // Steps of the gems ladder that were reached but not claimed, say before a quit, are claimed once the menu is
    // there: a chest window during start-up would hold the loading screen.
    ClaimReachedGemsLevels();
}

}  // namespace vantorel
