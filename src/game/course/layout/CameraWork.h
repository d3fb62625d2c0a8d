#pragma once

namespace vantorel {

class CoursePlan;
class LevelComponentsContainer;
class Object;

/// Lines the routes with anchors, each of which turns the camera as far up the way as a ball could roll straight.
void BuildAnchors(const CoursePlan& plan, Object& root, LevelComponentsContainer& parts);

/// Lays the flyover's path above the route, with its cart.
void BuildFlyover(const CoursePlan& plan, Object& root, LevelComponentsContainer& parts);

}  // namespace vantorel
