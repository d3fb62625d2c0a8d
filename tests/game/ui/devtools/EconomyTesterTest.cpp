/*
 * Operates the economy tester window as a developer would, by typing tables, holding buttons and
 * starting the game again. Results are read from the player's tables and from the chest counts in
 * the save file, not just from the window. Open may be called repeatedly, and Submit needs the
 * window to be open already.
 */
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Lists.h"
#include "game/devtools/UnlockTestingWindow.h"
#include "support/LogCapture.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

constexpr std::string_view CLUB_BY_CHEST_KEY = "testing_chancesForNewClubByChestRarity";
// One chance in percent for each chest rarity, used when the save holds no valid table.
const std::vector<int> BUILT_IN_CLUB_BY_CHEST{1, 3, 6, 10, 15, 100};

class EconomyTesterTest : public MenuTest {
protected:
    // Opens the window only if it is not open yet, and waits then for it to appear, so later calls
    // take no game time.
    UnlockTestingWindow& Open() {
        if (!SharedWindowManager::IsOpened<UnlockTestingWindow>()) {
            SharedWindowManager::Open<UnlockTestingWindow>();
            driver->Wait(0.5);
        }
        return *UnlockTestingWindow::I;
    }

    /// Replaces the text of an input of the tester and presses enter, as a developer would.
    void Submit(std::string_view input, std::string_view text) {
        // The tap gives the field the focus, so that Enter reaches it; the two frames let the
        // input be handled.
        InputField& field = *Find(fmt::format("EconomyTester/Panel/Body/{}/Field", input)).Get<InputField>();
        driver->Tap(Driver::CenterOf(fmt::format("{}/Field", input)));
        field.SetText(text);
        Input::I->PushKey(Key::Enter);
        driver->RunFrames(2);
    }

    static std::string Problem() { return Find("EconomyTester/Panel/Body/Problem").Get<Label>()->text; }

    static int Opened(int rarity) { return SaveFile::I->GetInt(fmt::format("test_opened_chest_{}", rarity), 0); }
};

TEST_F(EconomyTesterTest, DevelopersReachItFromTheHomeScreenAfterSkippingTheIntro) {
    EnterMenuAsDeveloper();
    driver->Tap("OpenEconomyTester");
    driver->Wait(0.5);
    EXPECT_EQ(Windows(), std::vector<std::string>{"UnlockTestingWindow"});
}

TEST_F(EconomyTesterTest, BadSavedTablesAreIgnoredAtLaunch) {
    // Spaces around numbers are accepted. A word, too few or too many entries, a 0, a 101 or an
    // empty text each bring back the whole built-in table, not just the one bad entry.
    const struct {
        const char* saved;
        std::vector<int> used;
    } cases[] = {
        {"2,4,8,16,32,64", {2, 4, 8, 16, 32, 64}},     {" 2, 4 ,8,16,32,64", {2, 4, 8, 16, 32, 64}},
        {"2,4,x,16,32,64", BUILT_IN_CLUB_BY_CHEST},    {"2,4,8", BUILT_IN_CLUB_BY_CHEST},
        {"2,4,8,16,32,64,99", BUILT_IN_CLUB_BY_CHEST}, {"0,4,8,16,32,64", BUILT_IN_CLUB_BY_CHEST},
        {"2,4,8,16,32,101", BUILT_IN_CLUB_BY_CHEST},   {"", BUILT_IN_CLUB_BY_CHEST},
    };
    for (const auto& [saved, used] : cases) {
        LogCapture log;
        EnterMenu(OnboardingStage::OnboardingFinished, [&saved] { SaveFile::I->SetString(CLUB_BY_CHEST_KEY, saved); });
        EXPECT_EQ(Player().chancesForNewClubByChestRarity, used) << saved;
        EXPECT_TRUE(log.errors.empty()) << saved;
        // A player can still open a chest of every rarity.
        const int before = Opened(5);
        // Opens one chest of each rarity, as a table of the wrong length would show when it is
        // looked up by rarity. The count is compared with the one before, since it may carry over
        // between cases.
        for (int rarity = 0; rarity <= static_cast<int>(Enums::Rarity::Limited); ++rarity) {
            Open().OpenChest(rarity);
        }
        EXPECT_EQ(Opened(5), before + 1) << saved;
    }
}

TEST_F(EconomyTesterTest, ATextIsCheckedBeforeItIsSavedAndLastsAcrossLaunches) {
    EnterMenu();
    Open();
    // Only the last entry is bad, yet nothing of the text may be saved or used.
    Submit("ClubByChest", "1,3,6,10,15,0");
    EXPECT_FALSE(SaveFile::I->Has(CLUB_BY_CHEST_KEY));
    EXPECT_EQ(Player().chancesForNewClubByChestRarity, BUILT_IN_CLUB_BY_CHEST);
    EXPECT_THAT(Problem(), testing::HasSubstr("0 is not from 1 to 100"));

    Submit("ClubByChest", "5,5,5,5,5,5");
    // This table may begin with 0, unlike the chances, and its success must also leave no problem
    // text behind.
    Submit("LevelParts", "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(Problem(), "");
    EXPECT_EQ(Player().chancesForNewClubByChestRarity, std::vector<int>(6, 5));
    EXPECT_EQ(Player().clubPartsToLevelUp, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Entering the menu again reads the table from the save. Once the key is deleted, the next
    // launch returns to the built-in one.
    EnterMenu();
    EXPECT_EQ(Player().chancesForNewClubByChestRarity, std::vector<int>(6, 5));
    SaveFile::I->Delete(CLUB_BY_CHEST_KEY);
    EnterMenu();
    EXPECT_EQ(Player().chancesForNewClubByChestRarity, BUILT_IN_CLUB_BY_CHEST);
}

TEST_F(EconomyTesterTest, AHeldChestButtonOpensAChestAtOnceAndThenEveryFifthOfASecond) {
    EnterMenu();
    Open();
    const Vec2 rare = Driver::CenterOf("Chests/Rare");
    driver->Press(rare);
    EXPECT_EQ(Opened(2), 1);
    // One chest at the press and five more at 0.2, 0.4, 0.6, 0.8 and 1.0 seconds make 6. The extra
    // 0.01 lets the last one fall safely inside the wait.
    driver->Wait(1.01);
    EXPECT_EQ(Opened(2), 6);
    driver->Release();
    driver->Wait(1);
    EXPECT_EQ(Opened(2), 6);
    EXPECT_EQ(TextOf("Chests/Rare/Face/Count"), "6");
    EXPECT_EQ(Opened(0), 0);
}

TEST_F(EconomyTesterTest, ResetNeedsAFullSecondAndHappensOncePerPress) {
    EnterMenu();
    Open();
    driver->Press(Driver::CenterOf("Chests/Com"));
    driver->Wait(0.5);
    driver->Release();
    ASSERT_GT(Opened(0), 0);
    const Vec2 reset = Driver::CenterOf("Reset");
    // Found through its row's place in the body, so the index must follow any change in the order
    // of rows.
    Object& button = *Find("EconomyTester/Panel/Body").Child(6).Find("Reset");

    driver->Press(reset);
    driver->Wait(0.9);
    // The button grows while it is held and must shrink back on an early release, which resets
    // nothing.
    EXPECT_GT(button.scale.x, 1.05f);
    driver->Release();
    EXPECT_GT(Opened(0), 0);
    EXPECT_EQ(button.scale.x, 1);

    driver->Press(reset);
    driver->Wait(1.1);
    EXPECT_EQ(Opened(0), 0);
    EXPECT_EQ(button.scale.x, 1);
    // Opened while the button is still held. Another 1.5 seconds would be enough for a second
    // reset, which would bring the count back to 0.
    Open().OpenChest(0);
    driver->Wait(1.5);
    EXPECT_EQ(Opened(0), 1) << "a held reset resets only once";
    driver->Release();
}

TEST_F(EconomyTesterTest, AutoUnlockKeepsAsManyItemsInProgressAsItFound) {
    EnterMenu();
    UnlockTestingWindow& tester = Open();
    ASSERT_TRUE(tester.AutoUnlock());
    // Counts afresh at each call, so it sees the changes made in between.
    const auto inProgress = [] {
        return Where(Catalogue::I->allCustomizations, [](const Customization* item) {
            return item->rarity == Enums::Rarity::Rare && !dynamic_cast<const Club*>(item) && item->IsAvailable();
        });
    };
    const std::size_t before = inProgress().size();
    ASSERT_GT(before, 0U);
    // Takes one item away; AutoUnlockItems must then fill the gap up to the number found at first.
    inProgress().front()->SetUnlocked(false);
    tester.AutoUnlockItems();
    EXPECT_EQ(inProgress().size(), before);

    // With the automation off, the same call must leave the gap open.
    tester.SetAutoUnlock(false);
    inProgress().front()->SetUnlocked(false);
    tester.AutoUnlockItems();
    EXPECT_EQ(inProgress().size(), before - 1);
}

}  // namespace
}  // namespace vantorel
