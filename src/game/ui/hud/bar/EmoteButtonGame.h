#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class Emote;
class Rig;

/// Shows a still of one of the player's emotes, and sends it.
class EmoteButtonGame final : public Component {
public:
    void Describe(Fields& fields) override;

    const Emote* GetEmote() const { return emote; }
    void SetEmote(const Emote* value);

private:
    void SwitchedOn() override { ShowPreview(); }

    void ShowPreview();
    void Send();

    Ref<Rig> icon;
    const Emote* emote = nullptr;
};

}  // namespace vantorel
