/*
 * Opens the profile tab and checks the avatar grids, the chosen avatar, the new-avatar badge and
 * the look of the player's card. The tests change the player's data by tapping or directly, then
 * read back both the data and the widgets, so they show that the screen follows the player.
 * EnterProfile comes first in each of them, since the widgets are looked up on a finished screen.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/onboarding/HintManager.h"
#include "game/ui/menus/profile/ProfileScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/ToggleButton.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

constexpr char EXCLUSIVE[] = "avatar_nanook";
constexpr int LOCKED_HINT = 28;

class ProfileScreenTest : public MenuTest {
protected:
    void EnterProfile(const std::function<void()>& prepare = {}) {
        EnterMenu(OnboardingStage::OnboardingFinished, prepare);
        TapAndWait("Buttons/Tab3");
        // The screen may still be building after the tab is tapped, so up to 5 seconds are allowed
        // for it.
        ASSERT_TRUE(driver->WaitUntil([] { return ProfileScreen::I->IsBuilt(); }, 5));
    }

    static int Badge() { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::Profile); }

    /// The indexes of the avatars whose buttons show in a grid, in their order.
    static std::vector<int> Shown(std::string_view grid) {
        std::vector<int> shown;
        for (const auto& child : Find(grid).Children()) {
            if (child->IsActive()) {
                // Cuts off as many characters as "Avatar" has and reads the rest as a number, so
                // "Avatar5" gives 5. An active child with no number there would make std::stoi
                // throw.
                shown.push_back(std::stoi(child->name.substr(std::string_view("Avatar").size())));
            }
        }
        return shown;
    }

    static bool IsSelected(int avatar) {
        return Ref<ToggleButton>(Find(fmt::format("Avatar{}", avatar)).Get<ToggleButton>())->IsSelected();
    }

    static bool Shows(std::string_view image, std::string_view sprite) {
        return Ref<Image>(Find(image).Get<Image>())->sprite == Sprite::Named(sprite);
    }

    static bool TopBarShows(int avatar) {
        return Shows("TopBar/Avatar/Picture/Portrait", Player().GetAvatar(avatar)->sprite);
    }
};

TEST_F(ProfileScreenTest, OnlyAnOwnedAvatarCanBeChosenAndTheChoiceSurvivesARelaunch) {
    EnterProfile();
    EXPECT_THAT(Shown("OwnedAvatars"), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Shown("LockedAvatars"), ElementsAre(4, 5, 6, 7));
    EXPECT_TRUE(IsSelected(0));

    // A locked one only says where to find it.
    TapAndWait("Avatar5");
    EXPECT_EQ(TextOf("Words"), HintManager::GetHintText(LOCKED_HINT));
    EXPECT_EQ(Player().GetSelectedAvatarIndex(), 0);
    EXPECT_TRUE(IsSelected(0));
    HintManager::Instance->ReleaseHint();

    TapAndWait("Avatar2");
    EXPECT_EQ(Player().GetSelectedAvatarIndex(), 2);
    EXPECT_TRUE(IsSelected(2));
    EXPECT_FALSE(IsSelected(0));
    EXPECT_TRUE(TopBarShows(2));

    // Entering again without a prepare step shows that the choice was kept.
    EnterProfile();
    EXPECT_TRUE(IsSelected(2));
    EXPECT_TRUE(TopBarShows(2));
}

TEST_F(ProfileScreenTest, AnUnlockedAvatarJoinsTheOwnedOnesAsNewUntilThePlayerLeaves) {
    EnterProfile();
    // The inner call finds the avatar by its name, the outer one turns it into its index.
    const int exclusive = Player().GetAvatar(Player().GetAvatar(EXCLUSIVE));
    EXPECT_THAT(Shown("LockedAvatars"), testing::Not(testing::Contains(exclusive)));
    // The profile is left first, so the avatars arrive while the player is elsewhere and raise the
    // badge.
    TapAndWait("Buttons/Tab2");
    EXPECT_EQ(Badge(), 0);

    Player().UnlockAvatar(EXCLUSIVE);
    Player().UnlockAvatar("avatar_dune");
    driver->Wait(0.5);
    // Owned avatars are not simply sorted by index: the exclusive one comes ahead of 5.
    EXPECT_THAT(Shown("OwnedAvatars"), ElementsAre(0, 1, 2, 3, exclusive, 5));
    EXPECT_THAT(Shown("LockedAvatars"), ElementsAre(4, 6, 7));
    EXPECT_EQ(Badge(), 2);
    EXPECT_TRUE(Find(fmt::format("Avatar{}/Face/New", exclusive)).IsActive());

    TapAndWait("Buttons/Tab3");
    // Opening the tab clears the badge, while the mark on the avatar itself is checked as gone
    // after the tab is left.
    EXPECT_EQ(Badge(), 0);
    TapAndWait(fmt::format("Avatar{}", exclusive));
    EXPECT_EQ(Player().GetSelectedAvatarIndex(), exclusive);
    TapAndWait("Buttons/Tab2");
    EXPECT_FALSE(Find(fmt::format("Avatar{}/Face/New", exclusive)).IsActive());
    EXPECT_FALSE(Player().GetAvatar(exclusive)->IsNew());
}

TEST_F(ProfileScreenTest, ThePassPackGivesTheNameItsColourAndTheFrameItsShine) {
    EnterProfile();
    // The label is looked up once and held by reference, so the checks below need the screen to
    // update this same label, not replace it.
    const Label& name = *Ref<Label>(Find("ProfileCard/Plate/Name").Get<Label>());
    EXPECT_EQ(name.text, "guest");
    EXPECT_FALSE(Find("ProfileCard/Glow").IsActive());
    Player().PassPackClaimed = true;
    driver->Wait(1);
    EXPECT_EQ(name.color, Helper::I->PassBoughtColor);
    EXPECT_TRUE(Find("ProfileCard/Glow").IsActive());
    EXPECT_TRUE(Shows("ProfileCard/Frame", "avatar_frame_pass"));

    Player().Name = "Mia";
    // There is no wait before this, so the text has to change with the assignment itself, and the
    // pass colour has to outlast it.
    EXPECT_EQ(name.text, "Mia");
    EXPECT_EQ(name.color, Helper::I->PassBoughtColor);
}

TEST_F(ProfileScreenTest, ThePencilOpensTheNameWindowOfTheSettings) {
    EnterProfile();
    TapAndWait("ProfileCard/Plate/EditName");
    EXPECT_THAT(Windows(), ElementsAre("NameChangeWindow"));
    EXPECT_TRUE(Find("SettingsContent").IsActive());
    EXPECT_FALSE(Find("OnboardingContent").IsActive());
}

}  // namespace
}  // namespace vantorel
