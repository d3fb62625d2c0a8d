#pragma once

#include "game/course/aim/GuideStrip.h"

namespace vantorel {

/// Runs the guide ahead of the ball, whose length grows with the pull and with the club's guideline.
class HookArrowsAnim final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<GuideStrip> arrows;

    /// Stand in for the arrows with SuperAim.
    Ref<GuideStrip> dots;
    Ref<GuideStrip> shadowArrows;
    Ref<Object> jumpShadow;

private:
    void Create() override;
    void Start() override;

    /// The share of the strip that a full pull shows with the player's club.
    float Length0To1() const;
    void OnPullForceChanged(int force, bool overpower);
    void OnSuperAimChanged(bool active);

    /// The length over which marks fade out.
    float alphaCutoffHeight = 0.5f;

    /// How far the marks move in each update of the aim.
    float animSpeed = 0.01f;

    /// The greater it is, the less the guides of clubs differ.
    float lengthBonus = 1;
};

}  // namespace vantorel
