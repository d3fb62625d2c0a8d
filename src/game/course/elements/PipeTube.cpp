/*
 * Builds a pipe from a few corner points. Path lifts them to the tube's axis and rounds the bends,
 * and Create turns that one path into nodes for the ball, capsules for the skin and a mesh, so
 * that all three agree. The nodes and capsules are added at once, while the mesh is handed over to
 * be built later.
 */
#include "game/course/elements/PipeTube.h"

#include "engine/physics/Shapes.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr float RADIUS = 0.5f;
constexpr float AXIS_HEIGHT = 0.42f;
constexpr int SIDES = 12;

/// The tube runs straight for this far at each end.
constexpr float LEAD = 2.2f;

/// How far before its corner a bend begins.
constexpr float BEND_REACH = 1.5f;
constexpr int BEND_LEGS = 4;
constexpr float SHORTEST_LEG = 0.05f;

constexpr float COLLAR_SPACING = 3;
constexpr float COLLAR_THICKNESS = 0.2f;

// The skin leaves the ends free: the mouth by more than the fastest ball's step, so that none rebounds out of it.
constexpr float FREE_AT_MOUTH = 0.9f;
constexpr float FREE_AT_EXIT = 0.25f;

// Drops a point too close to the last one, because a leg of almost no length has no usable
// direction.
void Extend(std::vector<Vec3>& path, Vec3 point) {
    if (path.empty() || glm::distance(path.back(), point) > SHORTEST_LEG) {
        path.push_back(point);
    }
}

// Samples a quadratic curve at five points, both ends included. Halfway, the corner weighs one
// half and each end a quarter.
void AddBend(std::vector<Vec3>& path, Vec3 from, Vec3 corner, Vec3 to) {
    for (int leg = 0; leg <= BEND_LEGS; ++leg) {
        const float share = static_cast<float>(leg) / BEND_LEGS;
        Extend(path, Lerp(Lerp(from, corner, share), Lerp(corner, to, share), share));
    }
}

std::vector<Vec3> Rounded(const std::vector<Vec3>& corners) {
    std::vector<Vec3> path{corners.front()};
    for (std::size_t index = 1; index + 1 < corners.size(); ++index) {
        const Vec3& corner = corners[index];
        // A bend starts no further from its corner than the middle of the leg, so that two bends
        // on a short leg cannot overlap: on a leg of 2 units each gets 1 instead of 1.5.
        const auto toward = [corner](Vec3 next) { return MoveTowards(corner, (corner + next) / 2.0f, BEND_REACH); };
        AddBend(path, toward(corners[index - 1]), corner, toward(corners[index + 1]));
    }
    Extend(path, corners.back());
    return path;
}

SharedMesh TubeMesh(const std::vector<Vec3>& path, Color color, Color collarColor) {
    MeshBuilder builder;
    builder.Smooth().Paint(color).Tube(path, RADIUS, SIDES).Paint(collarColor);
    // The distance from the start of the current leg to the next collar, carried across legs to
    // keep the spacing even round bends.
    float toCollar = COLLAR_SPACING;
    // The last leg is left out and gets no collars.
    for (std::size_t next = 1; next + 1 < path.size(); ++next) {
        const Vec3 leg = path[next] - path[next - 1];
        for (; toCollar < glm::length(leg); toCollar += COLLAR_SPACING) {
            builder.Push({path[next - 1] + Normalized(leg) * toCollar, Quat(UP, Normalized(leg))});
            builder.Torus(RADIUS, COLLAR_THICKNESS, SIDES).Pop();
        }
        // After a leg of 4 units with a collar at 3, toCollar is 6, so the next collar sits 2
        // units into the following leg.
        toCollar -= glm::length(leg);
    }
    return builder.Build();
}

}  // namespace

REGISTER_COMPONENT(PipeTube);

void PipeTube::Describe(Fields& fields) {
    fields.Add("via", via);
    fields.Require("exit", exit);
    fields.Require("nodesParent", nodesParent);
    fields.Require("model", model);
    fields.Add("color", color);
    fields.Add("collarColor", collarColor);
}

std::vector<Vec3> PipeTube::Path() const {
    std::vector<Vec3> corners{Vec3(0), FORWARD * LEAD};
    for (const Vec3& point : via) {
        Extend(corners, point);
    }
    Extend(corners, exit->position - exit->rotation * FORWARD * LEAD);
    Extend(corners, exit->position);
    for (Vec3& corner : corners) {
        // The corners are given at the underside. With a radius of 0.5 about an axis 0.42 up, the
        // tube's bottom lies 0.08 below them.
        corner.y += AXIS_HEIGHT;
    }
    return Rounded(corners);
}

void PipeTube::Create() {
    const std::vector<Vec3> path = Path();
    AddNodes(path);
    AddSkin(path);
    // The path and colours are captured by value, as the function may run after this method has
    // returned.
    model->SetMeshLater([path, tube = color, collar = collarColor] { return TubeMesh(path, tube, collar); });
}

void PipeTube::AddNodes(const std::vector<Vec3>& path) const {
    for (const Vec3& point : path) {
        nodesParent->AddChild("Node").position = point;
    }
    // The ball is already inside the mouth when it is taken.
    nodesParent->Child(0).position += FORWARD * FREE_AT_MOUTH;
    nodesParent->Children().back()->rotation = exit->rotation;
}

void PipeTube::AddSkin(std::vector<Vec3> path) const {
    // A capsule's round cap reaches one radius past its end, so the first one starts 1.4 units in
    // to leave 0.9 free.
    path.front() += FORWARD * (FREE_AT_MOUTH + RADIUS);
    // In the same way, this end is drawn back by 0.75 to leave 0.25 free.
    path.back() -= exit->rotation * FORWARD * (FREE_AT_EXIT + RADIUS);
    const auto isInMouth = [start = path.front()](Vec3 point) { return glm::length(point) < glm::length(start); };
    // Points that the moved start has passed would lead the skin back into the mouth. The first
    // bend begins 1.1 units in, half of LEAD, so that point is dropped for a start at 1.4.
    path.erase(path.begin() + 1, std::find_if_not(path.begin() + 1, path.end(), isInMouth));
    for (std::size_t next = 1; next < path.size(); ++next) {
        auto skin = std::make_unique<CapsuleCollider>();
        skin->from = path[next - 1];
        skin->to = path[next];
        skin->radius = RADIUS;
        model->GetObject().Add(std::move(skin));
    }
}

}  // namespace vantorel
