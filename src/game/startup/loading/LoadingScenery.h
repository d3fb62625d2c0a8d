#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Image;
class UIBall;

/// What every page of the loading screen shows: the players' balls, which fall through the sky, and the air that rushes
/// past them. Ball 0 is the player's.
class LoadingScenery final : public Component {
public:
    /// The effects before or behind the balls. Each pair is a least and a greatest value.
    struct EffectLayer {
        void Describe(Fields& fields);

        Ref<Object> parent;

        /// Upward, in canvas units a second.
        float speed = 0;
        Vec2 width{0};
        Vec2 height{0};
        Vec2 opacity{1};
    };

    void Describe(Fields& fields) override;

    /// Lays all out anew, with the balls above the screen's top edge.
    void Show();

    /// Stops all that moves.
    void Hide();
    void HideBalls();
    void FadeEffects(float seconds);

    /// The balls gather midway between this height and the top edge.
    void SetFloor(float height);

    int BallCount() const { return static_cast<int>(balls.size()); }
    UIBall& BallOf(int player) const { return *balls.at(player); }

    /// To its place among the others, where it hovers.
    void DropBall(int index);

    /// The drop alone.
    Tween DropPlayerBall() { return Drop(0, -ballFloatHeight); }
    void Hover(int index, float amplitude);

    /// How far the player's ball hovers about its place.
    float ballFloatHeight = 24;

    /// The seconds of a drop, and of half a hover.
    float ballSpeed = 1;
    bool animateEffects = false;

private:
    void Create() override;
    void Update() override;

    void SetShown(bool shown) const;

    void ResetEffects();
    void RandomizePosition(Object& effect) const;
    void UpdateEffect(Object& effect, float speed) const;

    void ResetBalls();
    float ChooseBallX(int index, float scale, float& side) const;
    void TiltBall(int index, bool left);
    Tween Drop(int index, float height);

    /// The sky's decoration, which only shows with the rest.
    Ref<Object> sky;
    int effectCount = 1;
    EffectLayer effectsBack;
    EffectLayer effectsFront;

    Ref<Object> ballContainer;
    float minBallScale = 1;
    float maxBallScale = 1;
    float minBallOpacity = 1;
    float maxBallOpacity = 1;

    std::vector<Ref<UIBall>> balls;
    std::vector<Ref<Image>> effectImages;
    Sequence effectsFade;
};

}  // namespace vantorel
