#pragma once

#include "engine/render/effects/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Water is that of ponds and streams. A crossing is the middle of a stream, which the prop spans with its z axis.
enum class Habitat { Land, Bank, Water, Crossing, Sea };

/// Makes its object a pattern, of which the Island above it strews copies.
class Scatter final : public Component {
public:
    void Describe(Fields& fields) override;

    Habitat habitat = Habitat::Land;

    /// From the floor's edge.
    Spread distance{1, 30};

    /// Clusters on 1,000 square units.
    float frequency = 0;

    /// Landmarks: this many single copies, each put where the player will look at it, and facing the course.
    int landmarks = 0;

    /// The copies in a cluster, and how far they stray from its middle.
    Spread cluster{1, 1};
    float clusterRadius = 3;

    Spread size{0.8f, 1.2f};

    /// The share of its width that a copy keeps to itself.
    float room = 0.7f;
};

}  // namespace vantorel
