#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

class Avatar;
class AvatarButton;
class CustomButton;
class Image;
class ImageFader;
class InterfaceParticles;
class Label;
class ScrollView;
class SequencePlayer;
class Shine;
class ToggleGroup;
class UIBanners;

/// The menu's screen of the player's name and avatar: the avatars that are owned above, the locked ones below.
class ProfileScreen final : public Component {
public:
    /// Null in a menu without this screen.
    static inline Ref<ProfileScreen> I;

    void Describe(Fields& fields) override;

    /// The main bar came to rest on this screen.
    void ScreenEntered();

    /// The main bar began to move away from it.
    void ScreenLeft();

    void UpdateName();
    void UpdateAvatar();
    void UpdateAvatarAndName();
    void UnlockAvatar(Avatar& avatar);

    /// Shows the locked grid's caption only while the grid shows a button.
    void ResizeLists();

    /// Builds one button for each avatar, a tenth of a second apart.
    Routine Init();

    /// Whether the build has finished.
    bool IsBuilt() const { return isBuilt; }

private:
    void Create() override;
    void Start() override;

    void OnAvatarTapped(AvatarButton& button);

    Ref<Label> nameText;
    Ref<Label> bannerNameText;
    Ref<CustomButton> editNameButton;
    Ref<ToggleGroup> ownedAvatarsList;
    Ref<Object> lockedAvatarsList;
    Ref<Object> lockedCaption;
    Ref<ScrollView> scrollRect;
    Ref<AvatarButton> avatarButtonTemplate;
    Ref<UIBanners> uibanner;
    Ref<Image> avatarImage;
    std::vector<Ref<ImageFader>> avatarPicture;
    std::vector<Ref<SequencePlayer>> avatarShine;
    std::vector<Ref<InterfaceParticles>> nameShine;
    std::vector<Ref<Shine>> shinecomp;

    std::vector<Ref<AvatarButton>> ownedAvatars;
    std::vector<Ref<AvatarButton>> lockedAvatars;
    bool isBuilt = false;
};

}  // namespace vantorel
