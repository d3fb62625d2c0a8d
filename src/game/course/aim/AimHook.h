#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace vantorel {

class PullWarpDataHolder;
class SequencePlayer;
class UICurl;

/// Shows a pull: the ring under the finger, the elastic band from there to the ball, and the force.
class AimHook final : public Component {
public:
    enum class ColorStatus { None, Green, Yellow, Orange, Red, Overpower };

    struct Pull {
        // In canvas units.
        Vec2 ball{0};
        Vec2 ring{0};

        /// The share of the longest pull there is.
        float stretch = 0;
        int force = 0;
        bool overpower = false;
        bool wouldShoot = false;
    };

    /// How the hook looks in one range of the force.
    struct Band {
        void Describe(Fields& fields);

        ColorStatus status = ColorStatus::None;
        Color color;
        Color edgeColor;
        Color arrowBlurColor;
        float arrowSpeed = 1;
        float arrowBlurSpeed = 1;
        Sprite sprite;
    };

    void Describe(Fields& fields) override;

    void Show(const Pull& pull);
    void Hide() { object->SetActive(false); }

    /// Stays from one aim to the next.
    ColorStatus colorStatus = ColorStatus::None;

private:
    void Create() override;

    void UpdateRingTransform(const Pull& pull);
    void UpdateHookBody(const Pull& pull);
    void UpdateForceText(const Pull& pull);
    ColorStatus StatusOf(const Pull& pull) const;
    void TakeBand(const Band& band);
    void FadeColor(Image& image, Color color);

    Ref<Object> hookRing;
    Ref<Image> hookRingImage;

    /// Lies behind the band, so that the two share one outline.
    Ref<Image> hookRingEdgeImage;
    Ref<SequencePlayer> hookRingDarkAnimator;

    /// On the ring, where the band meets it.
    Ref<Object> hookBodyAttachPoint;
    Ref<Object> hookBody;
    Ref<Image> hookBodyImage;
    Ref<Image> hookEdgeImage;
    Ref<Image> hookArrowBlurSprite;
    Ref<SequencePlayer> hookArrowAnimator;
    Ref<SequencePlayer> hookArrowBlurAnimator;
    Ref<PullWarpDataHolder> pullWarpDataHolder;
    Ref<Label> forceText;

    std::vector<Band> bands;
    float hookColorTransitionDuration = 0.4f;

    // Each colour lasts up to its force.
    int colorGreenForce = 40;
    int colorYellowForce = 60;
    int colorOrangeForce = 80;

    float ringMinScale = 0.2f;
    float ringScaleMultiplier = 1.4f;

    /// From the share of the full force to the speed of the ripple in the ring.
    Curve hookRingSpeedCurve;

    /// Canvas units between the ball's centre and the force, which stands beside it, clear of the band and the guide.
    float forceTextGap = 90;

    float hookRingDefaultScale = 1;
    std::vector<Ref<UICurl>> warps;
    std::vector<Tween> colorTweens;
};

}  // namespace vantorel
