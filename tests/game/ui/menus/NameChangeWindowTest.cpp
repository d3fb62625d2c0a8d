/*
 * Drives the name change window by tapping, typing and reading the interface, then compares what
 * it shows with the player's name, coins and change count. Three tests reach it through the
 * settings tab, where the first change is free and a later one costs coins; the last opens it
 * directly in its first-name form. The helpers depend on order: the window has to be open before a
 * name is typed, and the name typed before its refusal is read.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/controls/InputField.h"
#include "game/onboarding/HintManager.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/menus/settings/NameChangeWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SECOND_PRICE = 2000;
constexpr int TOO_FEW_COINS_HINT = 81;

class NameChangeWindowTest : public MenuTest {
protected:
    // A failed ASSERT here ends this helper alone; the calling test still goes on to its next
    // line.
    void OpenFromSettings() {
        TapAndWait("Buttons/Tab4");
        TapAndWait("ChangeName");
        ASSERT_THAT(Windows(), ElementsAre("NameChangeWindow"));
    }

    /// Types into an emptied field, as the player would after clearing it.
    void Type(std::string_view field, std::string_view name) {
        Ref<InputField>(Find(field).Get<InputField>())->SetText("");
        TapAndWait(field);
        driver->Run(fmt::format("type {}", name));
        driver->Wait(0.2);
    }

    /// What the warning at the end of the field says when it is tapped; empty while the name may be taken.
    std::string Refusal() {
        if (!Find("Why").IsActive()) {
            return {};
        }
        TapAndWait("Why");
        std::string said = TextOf("Words");
        // The hint is put away and given time to go, so the next name is judged without it on
        // screen.
        HintManager::Instance->ReleaseHint();
        driver->Wait(0.5);
        return said;
    }

    static std::string Name() { return Player().Name; }
    static std::string Hint(int id) { return HintManager::GetHintText(id); }
};

TEST_F(NameChangeWindowTest, EachRefusedNameSaysWhyAndLatinOrCyrillicNamesAreTaken) {
    EnterMenu();
    OpenFromSettings();
    EXPECT_EQ(TextOf("SettingsPrompt"), "guest");
    // "guest" is refused as unchanged but "Guest" is taken, so that comparison heeds case. The
    // forbidden word is caught in mixed case in both alphabets. A space inside, a dot and an
    // accented Latin letter are refused, while digits, underscores and brackets pass.
    const std::pair<const char*, int> cases[] = {
        {"   ", NameChangeWindow::EMPTY},          {"guest", NameChangeWindow::UNCHANGED},
        {"Ann Lee", NameChangeWindow::CHARACTERS}, {"Dr.Who", NameChangeWindow::CHARACTERS},
        {"José", NameChangeWindow::CHARACTERS},    {"Guest", NameChangeWindow::NONE},
        {"ADMIN", NameChangeWindow::FORBIDDEN},    {"АдМиН", NameChangeWindow::FORBIDDEN},
        {"Пётр_99", NameChangeWindow::NONE},       {R"([a]-{b}|^\)", NameChangeWindow::NONE},
        {"Ёжик", NameChangeWindow::NONE},
    };
    for (const auto& [name, refusal] : cases) {
        Type("SettingsField", name);
        // The refusal value doubles as the id of its hint text, except NONE, which stands for a
        // hidden warning and so an empty string.
        EXPECT_EQ(Refusal(), refusal == NameChangeWindow::NONE ? "" : Hint(refusal)) << name;
        EXPECT_EQ(Name(), "guest");
    }
    // Of these 13 characters the field keeps the first 12, so the underscore is dropped and the
    // rest is accepted.
    Type("SettingsField", "Abcdefghijkl_");
    EXPECT_EQ(TextOf("SettingsWritten"), "Abcdefghijkl");
    EXPECT_EQ(Refusal(), "");
}

TEST_F(NameChangeWindowTest, TheFirstChangeIsFreeAndALaterOneThatCannotBePaidChangesNothing) {
    EnterMenu();
    OpenFromSettings();
    // The spaces around the name are trimmed before it is saved, unlike a space inside, which is
    // refused.
    Type("SettingsField", "  Mia  ");
    EXPECT_EQ(TextOf("SettingsDone/Face/Content/Price/Value"), "Free");
    TapAndWait("SettingsDone");
    EXPECT_EQ(Name(), "Mia");
    EXPECT_EQ(Player().Coins, TemporaryStorage::INITIAL_COINS);
    EXPECT_EQ(Player().NameChanges, 1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(TextOf("TopBar/Avatar/NamePlate/PlayerName"), "Mia");

    // The shop is refused here, so a player who is short only learns why.
    TapAndWait("ChangeName");
    EXPECT_EQ(TextOf("SettingsDone/Face/Content/Price/Value"), "2 000");
    Player().Coins = SECOND_PRICE - 1;
    Type("SettingsField", "Mila");
    TapAndWait("SettingsDone");
    EXPECT_EQ(TextOf("Words"), Hint(TOO_FEW_COINS_HINT));
    HintManager::Instance->ReleaseHint();
    EXPECT_EQ(Name(), "Mia");
    EXPECT_EQ(Player().Coins, SECOND_PRICE - 1);
    EXPECT_EQ(Player().NameChanges, 1);
    EXPECT_THAT(Windows(), ElementsAre("NameChangeWindow"));
    EXPECT_EQ(driver->Run("state")["errors"], 0);

    Player().Coins = SECOND_PRICE + 5;
    // Confirming the name the player already has costs nothing and leaves the window open for the
    // next try. Only "Mila" is paid for: 2005 - 2000 leaves 5.
    Type("SettingsField", "Mia");
    TapAndWait("SettingsDone");
    EXPECT_EQ(Player().Coins, SECOND_PRICE + 5);
    Type("SettingsField", "Mila");
    TapAndWait("SettingsDone");
    EXPECT_EQ(Name(), "Mila");
    EXPECT_EQ(Player().Coins, 5);
    EXPECT_EQ(Player().NameChanges, 2);

    EnterMenu();
    EXPECT_EQ(TextOf("TopBar/Avatar/NamePlate/PlayerName"), "Mila");
    EXPECT_EQ(Player().NameChanges, 2);
}

TEST_F(NameChangeWindowTest, APlayerShortOfCoinsIsSentToTheCoinPacksAndKeepsTheName) {
    // One earlier change makes the next one cost coins, and 1999 is a single coin short.
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().NameChanges = 1;
        Player().Coins = SECOND_PRICE - 1;
    });
    // The shop is refused while the content is local.
    DevelopOptions::I->AssetsEnv = DevelopOptions::Environments::Test;
    const std::string before = Name();
    OpenFromSettings();
    Type("SettingsField", "Mila");
    TapAndWait("SettingsDone");
    EXPECT_THAT(Windows(), ElementsAre("NameChangeWindow", "ShopWindow"));
    EXPECT_EQ(ShopWindow::I->Order, ShopItemOrder::NoCoins);
    EXPECT_EQ(Name(), before);
    EXPECT_EQ(Player().Coins, SECOND_PRICE - 1);
    EXPECT_EQ(Player().NameChanges, 1);
}

TEST_F(NameChangeWindowTest, TheFirstNameIsFreeAndLeadsOnToTheTutorialMatch) {
    EnterMenu();
    ASSERT_NE(SharedWindowManager::Open<NameChangeWindow>(), nullptr);
    // Passing true selects the first-name form, which has no close button and hides the settings
    // content.
    NameChangeWindow::I->Init(true);
    driver->Wait(1);
    EXPECT_FALSE(Find("NameChange/Panel/Close").IsActive());
    EXPECT_FALSE(Find("SettingsContent").IsActive());
    // The unchanged name does not get past this step, so the choosing panel is still there.
    Type("OnboardingField", "guest");
    TapAndWait("OnboardingDone");
    EXPECT_TRUE(Find("Choose").IsActive());
    Type("OnboardingField", "Ёжик");
    TapAndWait("OnboardingDone");
    EXPECT_EQ(TextOf("ChosenName"), "Ёжик");
    EXPECT_EQ(Name(), "Ёжик");
    EXPECT_EQ(Player().Coins, TemporaryStorage::INITIAL_COINS);
    // The first name is not counted as a change, so the free one in the settings is still to come.
    EXPECT_EQ(Player().NameChanges, 0);
    EXPECT_EQ(OnboardingController::I->LastStage(), OnboardingStage::ShotsAndTimeout);
    TapAndWait("NamePlay");
    EXPECT_THAT(Windows(), IsEmpty());
}

}  // namespace
}  // namespace vantorel
