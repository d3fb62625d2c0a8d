/*
 * Builds a walled course out of two mesh colliders and a sphere body, each on a child of the
 * object given to the constructor. Shoot places the ball and sets its velocity, and BallPosition
 * tells where it is once the physics has run.
 */
#pragma once

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace vantorel {

/// A square floor and four walls of 1-unit tiles about the origin, and a frictionless, fully elastic ball in it.
class WalledBox {
public:
    static constexpr int HALF_WIDTH = 6;
    static constexpr float BALL_RADIUS = 0.2f;

    explicit WalledBox(Object& parent) : ball(AddBall(parent.AddChild("Ball"))) {
        std::vector<Vec3> floor;
        std::vector<Vec3> walls;
        for (int across = -HALF_WIDTH; across < HALF_WIDTH; ++across) {
            for (int along = -HALF_WIDTH; along < HALF_WIDTH; ++along) {
                AddTile(floor, Vec3(across, 0, along), RIGHT, FORWARD);
            }
            for (const int side : {-HALF_WIDTH, HALF_WIDTH}) {
                AddTile(walls, Vec3(across, 0, side), RIGHT, UP);
                AddTile(walls, Vec3(side, 0, across), FORWARD, UP);
            }
        }
        parent.AddChild("Floor").Add<MeshCollider>().SetTriangles(floor);
        parent.AddChild("Walls").Add<MeshCollider>().SetTriangles(walls);
    }

    Vec3 BallPosition() const { return ball.GetObject().position; }

    void Shoot(Vec2 from, float yaw, float speed) const {
        // The flat y becomes z, and the centre sits one radius up so that the ball just touches
        // the floor. It clears the walls while both coordinates stay within 6 - 0.2 = 5.8 of the
        // origin.
        ball.GetObject().position = {from.x, BALL_RADIUS, from.y};
        ball.velocity = AngleAxis(yaw, UP) * FORWARD * speed;
    }

    Body& ball;

private:
    static Body& AddBall(Object& object) {
        Body& body = object.Add<Body>();
        body.mass = 10;
        body.damping = 1;
        body.Sphere().radius = BALL_RADIUS;
        // Friction combines by the smaller value and bounce by the larger, so 0 and 1 win whatever
        // the tiles' material holds.
        body.Sphere().material = {0, 1, Combine::Minimum, Combine::Maximum};
        return body;
    }

    static void AddTile(std::vector<Vec3>& corners, Vec3 origin, Vec3 u, Vec3 v) {
        corners.insert(corners.end(), {origin, origin + u, origin + u + v, origin, origin + u + v, origin + v});
    }
};

}  // namespace vantorel
