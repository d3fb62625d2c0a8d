/*
 * Keeps one spawned figure below its object and passes requests on to the figure's player, doing
 * nothing when there is none.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace vantorel {

REGISTER_ELEMENT(Rig);

namespace {

SequencePlayer* SpawnFigure(const std::string& address, Object& parent) {
    Object* root = Scenes::I->Spawn(address, parent);
    SequencePlayer* player = root ? root->Get<SequencePlayer>() : nullptr;
    if (root && !player) {
        Log::Error("The figure \"{}\" has no Animator at its root", address);
        root->SetActive(false);
        root->Destroy();
    }
    return player;
}

}  // namespace

void Rig::Describe(Fields& fields) {
    // So that a copy replaces its own figure instead of adding a second.
    fields.Add("figure", figure);
}

void Rig::Load(const std::string& address) {
    if (figure) {
        // The same figure is only put back to rest, not spawned again.
        figure->Reset();
        if (address == loaded) {
            return;
        }
        figure->GetObject().SetActive(false);
        figure->GetObject().Destroy();
    }
    // Kept even if spawning fails; the next Load tries again, because `figure` is then null.
    loaded = address;
    figure = SpawnFigure(address, *object);
}

Tween Rig::Play(std::string_view animation) {
    if (!figure) {
        return {};
    }
    // Play alone would leave the last animation's pose on bones that the new one does not touch.
    figure->Reset();
    return figure->Play(animation);
}

void Rig::Freeze(std::string_view animation, float share) {
    if (figure) {
        const float length = figure->Duration(animation);
        // An endless animation shows its start, as a share of infinity is no usable time.
        figure->Pose(animation, std::isinf(length) ? 0 : length * share);
    }
}

float Rig::Duration(const std::string& address, std::string_view animation) {
    Object apart;
    SequencePlayer* player = SpawnFigure(address, apart);
    return player ? player->Duration(animation) : 0;
}

}  // namespace vantorel
