#pragma once

#include <optional>
#include <vector>

#include "engine/render/effects/Effect.h"

namespace vantorel {

/// A row of arrows or dots that lies along its object's forward axis and slides away from it.
class GuideStrip final : public Effect {
public:
    enum class Shape { Arrow, Dot };

    /// One arrow or dot.
    struct Mark {
        float distance = 0;
        float alpha = 0;
    };

    void Describe(Fields& fields) override;
    void Emit(EffectBatch& batch, const View& view) const override;

    /// Spreads the marks evenly and unseen over the length and `fadeLength` beyond it.
    void Arrange(float fadeLength);

    /// Slides the marks on. They show over a share of the length, and fade out over `fadeLength` after that.
    void Advance(float step, float visibleShare, float fadeLength);

    const std::vector<Mark>& Marks() const { return marks; }

    Shape shape = Shape::Arrow;
    float length = 10;

private:
    Pose Placement() const;

    int count = 16;
    float markWidth = 0.4f;
    Color color;

    /// Keeps white marks legible on snow and ice.
    std::optional<Color> outlineColor;

    /// Stays flat when its object tilts, as a shadow does.
    bool level = false;

    /// From the object to the strip's start.
    Vec3 offset{0};
    std::vector<Mark> marks;
};

}  // namespace vantorel
