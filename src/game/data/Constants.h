/*
 * Holds tags, animation parameters, layers, save keys and asset paths as character arrays, each a
 * single object shared by the whole program. Being arrays, two of them compared with `==` compare
 * addresses, so text is compared through a std::string_view.
 */
#pragma once

#include <span>
#include <string_view>

/// The fixed texts that several components must agree on.
namespace vantorel::Constants {

inline constexpr char PLAYER_TAG[] = "Player";
inline constexpr char TELEPORT_A_TAG[] = "teleportA";
inline constexpr char TELEPORT_B_TAG[] = "teleportB";
inline constexpr char TELEPORT_GEOMETRY_TAG[] = "teleportGeometry";
inline constexpr char GEM_PICKUP[] = "Gem";
inline constexpr char PIPE_TAG[] = "Pipe";
inline constexpr char OPPONENT_TAG[] = "opponent";
// Also the start of the wood and rock tags below, so only a comparison of the whole text tells the
// three apart.
inline constexpr char MOVING_OBSTACLE_TAG[] = "movingObstacle";
inline constexpr char MOVING_OBSTACLE_WOOD_TAG[] = "movingObstacleWood";
inline constexpr char MOVING_OBSTACLE_ROCK_TAG[] = "movingObstacleRock";
inline constexpr char WOODEN_TAG[] = "wooden";

inline constexpr char CAMERA_ANIM_PARAM_PLAYING[] = "playing";
inline constexpr char CAMERA_ANIM_PARAM_FLYOVER[] = "flyover";
inline constexpr char CAMERA_ANIM_ANNOUNCER_SHOW[] = "show";
inline constexpr char BALL_RING_SHOW_ANIM_PARAM[] = "show";

inline constexpr char LAYER_GROUND[] = "Ground";
inline constexpr char LAYER_BOUNDRIES[] = "Boundries";

inline constexpr char SAVE_ROUNDS_STATS[] = "roundsStats";
inline constexpr char SAVE_MATCH_RESULTS[] = "matchResults";
inline constexpr char SAVE_BOOST_NERF_DATA[] = "boostNerf";

// The closing slash lets a name be appended as it stands: "cosmetics/balls/" and "ball_1" give
// "cosmetics/balls/ball_1".
inline constexpr char BALL_MAT_BASE_PATH[] = "cosmetics/balls/";
inline constexpr char TRAIL_BASE_PATH[] = "cosmetics/trails/";
inline constexpr char HOLE_EFFECT_BASE_PATH[] = "cosmetics/hole_effects/";
inline constexpr char HATS_BASE_PATH[] = "cosmetics/hats/";

inline constexpr char NO_TRAIL[] = "noTrail";
inline constexpr char NO_HOLE_EFFECT[] = "noHoleEffect";
// Differs by its capital from the item name "NoHat" in EconomyTables, so neither can replace the
// other.
inline constexpr char NO_HAT[] = "noHat";

/// What opponents without a name of their own are called.
std::span<const std::string_view> Names();

}  // namespace vantorel::Constants
