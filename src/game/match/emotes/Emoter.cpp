/*
 * Subscribes to the opponents' events once the game logic scene is loaded, and answers each with a
 * chance, a random wait and a random emote from a list. Greetings take the same path but start
 * from the end of the camera's flyover. Everything ends in Send, which hands the emote to
 * EmotesManager.
 */
#include "game/match/emotes/Emoter.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/SceneController.h"
#include "game/data/definitions/Catalogue.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"

namespace vantorel {
namespace {

bool Happens(const Emoter::Reaction& reaction) {
    // The comparison is strict, so a prob of 0 never happens, even when 0 is drawn.
    return Random::I->Float(0, 1) < reaction.prob;
}

float DrawWait(const Emoter::Reaction& reaction) {
    return Random::I->Float(reaction.waitMin, reaction.waitMax);
}

}  // namespace

REGISTER_COMPONENT(Emoter);

void ReadField(Emoter::NamedEmote& value, const FieldSource& source) {
    value.emote = Catalogue::I->Find<Emote>(source.text);
    if (!value.emote) {
        source.Fail("no such emote");
    }
}

void Emoter::Reaction::Describe(Fields& fields) {
    fields.Require("prob", prob);
    fields.Require("waitMin", waitMin);
    fields.Require("waitMax", waitMax);
}

void Emoter::Describe(Fields& fields) {
    fields.Add("greeting", greeting);
    fields.Add("holeCelebrate", holeCelebrate);
    fields.Add("rewindEmote", rewindEmote);
    fields.Add("gemsEmote", gemsEmote);
    fields.Add("landedJumpEmote", landedJumpEmote);
    fields.Add("missedHoleEmote", missedHoleEmote);
    fields.Add("greetings", greetings);
    fields.Add("positive", positive);
    fields.Add("negative", negative);
}

void Emoter::Start() {
    SceneController::I->levelLoaded.Subscribe(this, &Emoter::OnLevelLoaded);
}

void Emoter::OnLevelLoaded(const std::string& name) {
    // The event comes with other scenes' names too; subscribing for those would make an opponent
    // react more than once.
    if (name != SceneController::GAME_LOGIC_SCENE) {
        return;
    }
    CameraController::I->flyoverAnimationFinished.Subscribe(this, &Emoter::OnFlyoverAnimationFinished);
    const auto listen = [this](Event<OpponentController&>& event, const Reaction* reaction, const Emotes* emotes) {
        // Copies the two pointers, not listen's own parameters, as the handler runs long after
        // listen has returned. They point to members of this component.
        event.Subscribe(this, [=, this](OpponentController& opponent) { React(opponent, *reaction, *emotes); });
    };
    for (OpponentController* opponent : MatchController::I->opponents) {
        listen(opponent->opponentInHole, &holeCelebrate, &positive);
        listen(opponent->opponentRewound, &rewindEmote, &negative);
        listen(opponent->BulkOfGemsCollected, &gemsEmote, &positive);
        listen(opponent->LandedJump, &landedJumpEmote, &positive);
        listen(opponent->MissedHole, &missedHoleEmote, &negative);
    }
}

void Emoter::OnFlyoverAnimationFinished() {
    // Greets before the first round and in no later one.
    if (GameController::GetCurrentRoundIndex() != 0) {
        return;
    }
    for (const OpponentController* opponent : MatchController::I->opponents) {
        // A course that is played alone has nobody to greet.
        if (opponent->IsOn()) {
            Delay(DrawWait(greeting), [this, index = opponent->opponentIndex] {
                // The chance is drawn after the wait here, whereas React draws it first and starts
                // no delay on a miss.
                if (Happens(greeting)) {
                    Send(index, greetings);
                }
            });
        }
    }
}

void Emoter::React(const OpponentController& opponent, const Reaction& reaction, const Emotes& emotes) {
    if (Happens(reaction)) {
        // The list is held by reference across the wait, so it must be one of this component's
        // own, not a temporary.
        Delay(DrawWait(reaction), [this, index = opponent.opponentIndex, &emotes] { Send(index, emotes); });
    }
}

void Emoter::Send(int opponentIndex, const Emotes& emotes) const {
    // A list left out of the XML is empty and has nothing to pick from, so that reaction stays
    // silent.
    if (!emotes.empty()) {
        // Ball 0 is the player's, so opponent 0 sends as ball 1.
        EmotesManager::I->SendEmote(*Random::I->Pick(emotes).emote, opponentIndex + 1);
    }
}

}  // namespace vantorel
