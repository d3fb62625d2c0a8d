/*
 * Runs a smooth curve through the waypoints and finds points on it by share of its length. PlaceAt
 * turns the share into a place counted in legs, Spline gives the local point there, and the public
 * methods bring the result into the world.
 */
#include "engine/render/camera/DollyPath.h"

#include <glm/gtx/spline.hpp>

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr int SAMPLES_PER_LEG = 16;
constexpr float SAMPLE_STEP = 1.0f / SAMPLES_PER_LEG;

}  // namespace

REGISTER_COMPONENT(DollyPath);

void DollyPath::Describe(Fields& fields) {
    fields.Require("waypoints", waypoints);
}

Vec3 DollyPath::PositionAt(float share) const {
    return object->WorldPose().Apply(Spline(PlaceAt(share)));
}

Quat DollyPath::RotationAt(float share) const {
    const float place = PlaceAt(share);
    // Takes the direction between the samples on either side. At an end Spline clamps one of them
    // to the waypoint itself.
    return LookRotation(object->WorldRotation() * (Spline(place + SAMPLE_STEP) - Spline(place - SAMPLE_STEP)));
}

Vec3 DollyPath::Spline(float place) const {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (last < 1) {
        return waypoints.empty() ? Vec3(0) : waypoints.front();
    }
    // The last waypoint belongs to the end of the last leg: with 4 waypoints, place 3 gives leg 2
    // at share 1.
    const int leg = std::clamp(static_cast<int>(place), 0, last - 1);
    const Vec3 from = waypoints[leg];
    const Vec3 to = waypoints[leg + 1];
    // An end has no neighbour, so one is mirrored: from 2 to 5 gives -1.
    const Vec3 before = leg > 0 ? waypoints[leg - 1] : 2.0f * from - to;
    const Vec3 after = leg + 1 < last ? waypoints[leg + 2] : 2.0f * to - from;
    return glm::catmullRom(before, from, to, after, Clamp01(place - static_cast<float>(leg)));
}

float DollyPath::PlaceAt(float share) const {
    std::vector<float> distances{0};
    const int samples = (static_cast<int>(waypoints.size()) - 1) * SAMPLES_PER_LEG;
    for (int sample = 0; sample < samples; ++sample) {
        const float place = static_cast<float>(sample) * SAMPLE_STEP;
        distances.push_back(distances.back() + glm::distance(Spline(place), Spline(place + SAMPLE_STEP)));
    }
    const float wanted = Clamp01(share) * distances.back();
    const auto beyond = std::ranges::lower_bound(distances, wanted);
    // A wanted length of 0 ends here, also for fewer than two waypoints, since beyond[-1] wouldn't
    // exist.
    if (beyond == distances.begin()) {
        return 0;
    }
    const auto passed = static_cast<float>(beyond - distances.begin() - 1);
    // With distances 0, 2, 4 and 3 wanted, one step is passed plus half the next, giving 1.5 / 16.
    return (passed + InverseLerp(beyond[-1], beyond[0], wanted)) * SAMPLE_STEP;
}

}  // namespace vantorel
