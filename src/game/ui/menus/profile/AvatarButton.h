#pragma once

#include "game/ui/toolkit/buttons/ToggleButton.h"

namespace vantorel {

class Avatar;
class HintTrigger;
class SequencePlayer;

/// The button of one avatar on the profile screen: its picture, and whether it is locked, new or chosen.
class AvatarButton final : public ToggleButton {
public:
    void Describe(Fields& fields) override;

    Avatar* GetAvatar() const { return avatarObject; }

    /// Binds the button to the avatar.
    void SetAvatar(Avatar& value);

    void Select(bool selected) override;
    void UpdateLock();
    void UpdateIsNew();

private:
    void Create() override;

    void OnAvatarUnlocked(Avatar& unlocked);

    Avatar* avatarObject = nullptr;
    Ref<Image> avatar;
    Ref<HintTrigger> hint;
    Ref<Object> overlay;
    Ref<Object> lockImage;
    Ref<Object> newRibbon;

    /// Shows while the avatar is the chosen one.
    Ref<Object> selectedMark;
    Ref<SequencePlayer> anim;
};

}  // namespace vantorel
