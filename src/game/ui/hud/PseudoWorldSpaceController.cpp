/*
 * Projects each ball to the screen whenever the world is laid out, and puts its name and emote
 * bubble there at a size that follows the camera's distance. A Sighting carries the projected
 * point and the distance from one to the other. FadeCoveredNames compares the positions and scales
 * that PlaceOpponent has just set, so it has to come last. In BottomBarGame's emotes the player's
 * bubble is first, and opponent i has the one at i + 1.
 */
#include "game/ui/hud/PseudoWorldSpaceController.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/match/OpponentController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/EmoteBubble.h"

namespace vantorel {
namespace {

constexpr float HEIGHT_OVER_BALL = 0.6f;
constexpr float NAME_FADE_SECONDS = 0.2f;

/// How something over a ball shrinks with the ball's distance.
struct Perspective {
    float fullSizeDistance;
    float leastScale;
};

constexpr Perspective PLAYER_BUBBLE{2.4f, 0.1f};
constexpr Perspective OPPONENT_BUBBLE{2.7f, 0.15f};
constexpr Perspective OPPONENT_NAME{4, 0.2f};

/// A ball as the camera sees it.
struct Sighting {
    explicit Sighting(const Object& ball) {
        const Camera& camera = *CameraController::I->camera;
        const Vec3 position = ball.DrawnPose().position;
        screenPoint = camera.WorldToScreen(position + UP * HEIGHT_OVER_BALL);
        distance = glm::distance(camera.GetObject().WorldPosition(), position);
    }

    void Place(Object& marker, Perspective perspective) const {
        marker.SetWorldPosition(Vec3(Vec2(screenPoint), 0));
        // For an opponent's name, {4, 0.2}: at distance 2 the quotient 2 is capped to 1, at 8 the
        // scale is 0.5, and at 40 the quotient 0.1 is raised to 0.2, so that it stays readable.
        marker.scale = Vec3(std::clamp(perspective.fullSizeDistance / distance, perspective.leastScale, 1.0f));
    }

    // The z part tells whether the ball is in front of the camera, and Place drops it.
    Vec3 screenPoint;
    float distance;
};

Rect LetteringOf(Label& name) {
    const Object& marker = name.GetObject();
    // Half the lettering's size, as the rectangle is centred on the marker. Width 100, font size
    // 20 and scale 0.5 give a reach of 25 by 5, so a rectangle of 50 by 10.
    const Vec2 reach = Vec2(name.PreferredWidth(), name.fontSize) * marker.scale.x * 0.5f;
    return {Vec2(marker.position) - reach, Vec2(marker.position) + reach};
}

}  // namespace

REGISTER_COMPONENT(PseudoWorldSpaceController);

void PseudoWorldSpaceController::Describe(Fields& fields) {
    fields.Require("opponentNames", opponentNames);
}

void PseudoWorldSpaceController::SetOpponentName(int opponentIndex, const std::string& name) {
    opponentNames.at(opponentIndex)->text = name;
}

void PseudoWorldSpaceController::UpdateNamesAndEmotes() {
    Sighting(*PlayerController::I->playerBall).Place(BottomBarGame::I->emotes.front()->GetObject(), PLAYER_BUBBLE);
    for (int index = 0; index < std::ssize(MatchController::I->opponents); ++index) {
        PlaceOpponent(index);
    }
    FadeCoveredNames();
}

void PseudoWorldSpaceController::Start() {
    // The camera moves in a late update, and the names would trail it if theirs came first.
    World::I->LayOut.Subscribe(this, &PseudoWorldSpaceController::UpdateNamesAndEmotes);
}

void PseudoWorldSpaceController::PlaceOpponent(int index) {
    const OpponentController& opponent = *MatchController::I->opponents.at(index);
    Object& name = opponentNames.at(index)->GetObject();
    EmoteBubble& bubble = *BottomBarGame::I->emotes.at(index + 1);
    const Sighting ball(opponent.GetObject());
    // The depth test matters because a point behind the camera can still project to a place on the
    // screen.
    const bool isSeen =
        !opponent.opponentInHoleFired && opponent.GetObject().IsActiveInHierarchy() && ball.screenPoint.z > 0;
    // The name's object is switched off, which also takes it out of FadeCoveredNames. The bubble
    // only turns transparent, so its emote plays on.
    name.SetActive(isSeen);
    bubble.SetVisible(isSeen);
    if (isSeen) {
        ball.Place(name, OPPONENT_NAME);
        ball.Place(bubble.GetObject(), OPPONENT_BUBBLE);
    }
}

void PseudoWorldSpaceController::FadeCoveredNames() {
    // Sorts a copy, because the index in the member is the opponent's index.
    auto names = opponentNames;
    // The largest scale is the nearest ball. Names closer than 4 all have scale 1, and a stable
    // sort keeps those ties in opponent order, so the name that wins does not flicker between
    // frames.
    std::ranges::stable_sort(names, std::greater(), [](const Label* name) { return name->GetObject().scale.x; });
    std::vector<Rect> taken;
    for (Label* name : names) {
        if (!name->GetObject().IsActive()) {
            continue;
        }
        const Rect lettering = LetteringOf(*name);
        const bool isClear = std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(lettering); });
        if (isClear) {
            // Only names that stay claim space. If A covers B and B covers C, but A does not reach
            // C, both A and C are shown.
            taken.push_back(lettering);
        }
        // A full fade takes 0.2 seconds: a frame of 0.02 seconds moves the alpha by 0.1.
        name->color.a = MoveTowards(name->color.a, isClear ? 1.0f : 0.0f, GameTime::I->Delta() / NAME_FADE_SECONDS);
    }
}

}  // namespace vantorel
