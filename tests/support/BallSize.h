#pragma once

namespace vantorel {

/// The radius of the player's ball, as scenes/game/ball.xml gives it.
inline constexpr float BALL_RADIUS = 0.2f;

}  // namespace vantorel
