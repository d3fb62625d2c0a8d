#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class Image;
class ImageFader;
class InterfaceParticles;
class Label;
class Shine;

/// The strip at the top of the menu, which follows the player's avatar, name, coins and keys.
class TopBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateName();
    void UpdateAvatar();

    /// Decorates both once the pass's pack is owned.
    void UpdateAvatarAndName();

    /// Shows a sum in the short format, with a punch.
    static void UpdateText(Label& text, int value);
    void UpdateKeysText(int value);
    void UpdateOnboardingState();

private:
    void Create() override;
    void Start() override;

    void UpdateCoins();

    Ref<ImageFader> avatarFader;
    Ref<Image> avatarImage;
    Ref<Label> playerNameText;
    Ref<Label> coinsText;
    Ref<Label> keysNumberText;
    Ref<Object> coinsPlusIcon;
    Ref<CustomButton> avatarButton;
    Ref<CustomButton> coinsButton;
    Ref<CustomButton> keysButton;
    Ref<Shine> shineBorder;
    Ref<InterfaceParticles> shineName;
};

}  // namespace vantorel
