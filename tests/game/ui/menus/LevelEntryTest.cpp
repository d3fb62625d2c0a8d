/*
 * Checks the window in which three reels spin and settle on the courses of the coming match,
 * together with the course pictures, the developers' reroll, the autoselect switch and the club
 * picker. Most tests tap Play, wait for a known point of the spin, and compare the reels with the
 * player's GeneratedLevels, where reel and course share an index. The waits add up from the tap,
 * so changing one shifts the later checks. Autoselect and its hint depend on player flags set
 * before the menu is entered.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/flat/Atlas.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Content.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/definitions/Catalogue.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/machine/LevelEntrySlot.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using States = LevelEntrySlot::States;

constexpr char PLAY[] = "PlayPlace/Play";
constexpr int REELS = 3;

/// Of colours cut to five bits a channel: a photograph that missed its course, of sky or sea alone, has far fewer.
constexpr std::size_t FEWEST_TONES = 1000;

class LevelEntryTest : public MenuTest {
protected:
    /// By the sprite's name, as baked at full size.
    static std::map<std::string, std::size_t> TonesOfCoursePictures() {
        std::map<std::string, std::size_t> tones;
        for (const nlohmann::json& page : Content::I->ReadJson("atlas/photographs.json")) {
            const Bitmap pixels = Bitmap::Load(page["picture"].get<std::string>());
            for (const nlohmann::json& sprite : page["sprites"]) {
                // The rectangle is x, y, width and height, in pixels of the page.
                const std::array<int, 4> rect = sprite["rect"];
                std::set<int> seen;
                for (int y = rect[1]; y < rect[1] + rect[3]; ++y) {
                    for (int x = rect[0]; x < rect[0] + rect[2]; ++x) {
                        const Pixel pixel = pixels.At(x, y);
                        // Five bits of each channel make one number of 15 bits: (255, 128, 8)
                        // becomes 31, 16 and 1, packed as 31744 + 512 + 1 = 32257. Dropping the
                        // low three bits keeps slight noise from counting as new tones.
                        seen.insert((pixel.r >> 3) << 10 | (pixel.g >> 3) << 5 | pixel.b >> 3);
                    }
                }
                tones[sprite["name"]] = seen.size();
            }
        }
        return tones;
    }

    static LevelEntrySlot& Reel(int index) { return LevelEntryWindow::I->GetSlot(index); }
    static bool IsInMatch() { return GameController::I->gameState != GameController::GameState::Menu; }

    /// The face that a reel settled on shows its course's picture framed by its world, in the middle of the reel.
    static void ExpectSettledOnItsCourse(int index) {
        LevelEntrySlot& reel = Reel(index);
        EXPECT_EQ(reel.State(), States::Off) << index;
        const Level& level = *Player().GeneratedLevels[index];
        // A reel carries several faces, and only the one it stopped on has to match the course.
        const Object& face = reel.GetSlot(reel.FinalFace());
        EXPECT_EQ(face.Find("World")->Get<Image>()->sprite, Helper::I->GetElementBackground(level.element)) << index;
        const Object& picture = *face.Find("World/Picture");
        EXPECT_TRUE(picture.IsActive()) << index;
        EXPECT_EQ(picture.Get<Image>()->sprite, Atlas::I->Find("level_" + level.name)) << index;
        // Zero is the middle of the reel, so a face that stopped short or ran over fails here.
        EXPECT_NEAR(face.position.y, 0, 0.5f) << index;
        EXPECT_FALSE(reel.IsCoinLevel());
    }
};

TEST_F(LevelEntryTest, EveryCourseHasItsPictureAndOneStillToComeItsWorldsBackdrop) {
    EnterMenu();
    int pictured = 0;
    for (const Level* level : Catalogue::I->allLevels) {
        // An unknown name gives an empty sprite, which tests as false.
        const Sprite picture = Atlas::I->Find(level->selectorImage);
        // This works both ways: a course without a picture fails, and so does a picture for a
        // course that is still to come.
        EXPECT_EQ(bool(picture), level->hasCourse) << level->name;
        if (!picture) {
            EXPECT_EQ(Helper::I->GetLevelPicture(*level), Helper::I->GetElementBackground(level->element));
            continue;
        }
        ++pictured;
        EXPECT_EQ(Helper::I->GetLevelPicture(*level), picture) << level->name;
        EXPECT_TRUE(picture->isOpaque) << level->name;
        EXPECT_EQ(picture->size, Vec2(512, 384)) << level->name;
    }
    // Without this floor, the loop would also pass with no pictures and no courses at all.
    EXPECT_GE(pictured, 8);
    for (const auto& [name, tones] : TonesOfCoursePictures()) {
        EXPECT_GE(tones, FEWEST_TONES) << name;
    }
}

TEST_F(LevelEntryTest, ReelsStartOneAfterAnotherSpinWrapAndSettleOnTheMatchCourses) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Trophies = 20;
        // Ranks left unclaimed would come before the window of courses.
        ClaimReachedRanks();
    });
    // A plain tap, without the wait of TapAndWait, so that the times below count from here.
    driver->Tap(PLAY);
    driver->Wait(0.2);
    // At 0.2 s the first reel turns and the last has not started; by 1.2 s it has.
    EXPECT_EQ(Reel(0).State(), States::On);
    EXPECT_EQ(Reel(2).State(), States::Off);
    driver->Wait(1);
    EXPECT_EQ(Reel(2).State(), States::On);
    EXPECT_TRUE(LevelEntryWindow::I->IsGenerating());

    // Reel 0 is told to stop at 1.5 s, reel 2 at 3.5 s; each then wraps twice and settles for 1.5 s.
    driver->Wait(2.5);
    // At 3.7 s the first reel is past its stop signal and the last has only just had its own, so
    // each check rules out one state instead of naming the exact one.
    EXPECT_NE(Reel(0).State(), States::On);
    EXPECT_NE(Reel(2).State(), States::Off);
    driver->Wait(4);
    for (int index = 0; index < REELS; ++index) {
        ExpectSettledOnItsCourse(index);
    }
    EXPECT_FALSE(LevelEntryWindow::I->IsGenerating());
    EXPECT_FALSE(Find("RerollDebug").IsActive()) << "for developers only";
    EXPECT_EQ(TextOf("Course1/CourseName"), Helper::Translate(Player().GeneratedLevels[1]->translationID));
}

TEST_F(LevelEntryTest, DevelopersDrawThreeWorldsFromTheWishChanceAndWeightTypedIn) {
    EnterMenuAsDeveloper();
    TapAndWait(PLAY);
    ASSERT_TRUE(Find("RerollDebug").IsActive());
    EXPECT_EQ(Find("RerollDebug/Element").Get<InputField>()->text, "A");
    EXPECT_EQ(Find("RerollDebug/Chance").Get<InputField>()->text, "0");
    EXPECT_EQ(Find("RerollDebug/Multiplier").Get<InputField>()->text, "3");

    // Types in the wish and its chance and leaves the multiplier at its 3, then returns the worlds
    // drawn as text.
    const auto reroll = [this](std::string_view element, std::string_view chance) {
        Find("RerollDebug/Element").Get<InputField>()->SetText(element);
        Find("RerollDebug/Chance").Get<InputField>()->SetText(chance);
        TapAndWait("RerollDebug/Reroll");
        return TextOf("RerollDebug/Result");
    };
    const std::string letters = "ABCDE";
    // The draw is random, so a sure wish has to hold several times over.
    for (int draw = 0; draw < 8; ++draw) {
        const std::string shown = reroll("D", "100");
        // Three letters with a space between each, such as "D B A": the letters sit at 0, 2 and 4.
        ASSERT_EQ(shown.size(), 5u) << shown;
        EXPECT_EQ(shown[0], 'D') << "a sure wish comes first";
        EXPECT_EQ(shown[1], ' ');
        EXPECT_NE(letters.find(shown[2]), std::string::npos) << shown;
        EXPECT_NE(letters.find(shown[4]), std::string::npos) << shown;
    }
    EXPECT_EQ(reroll("", "x").size(), 5u) << "what cannot be read counts as 0";
}

TEST_F(LevelEntryTest, PlayDuringASpinOnlyHurriesTheReelsAndTheNextTapStartsTheMatch) {
    EnterMenu();
    driver->Tap(PLAY);
    driver->Wait(0.2);
    driver->Tap("StartMatch");
    // Two frames let the tap take effect while the reels have not yet come to a stop.
    driver->RunFrames(2);
    for (int index = 0; index < REELS; ++index) {
        // All three are told to stop at once, even the last, which would not have started by
        // itself this early.
        EXPECT_EQ(Reel(index).State(), States::StopPending) << index;
    }
    EXPECT_FALSE(IsInMatch());
    // Far less than the spin would take if left alone.
    driver->Wait(2.5);
    for (int index = 0; index < REELS; ++index) {
        ExpectSettledOnItsCourse(index);
    }
    driver->Tap("StartMatch");
    driver->Wait(1);
    EXPECT_TRUE(IsInMatch());
}

TEST_F(LevelEntryTest, NewCoursesSpinTheReelsAgainWhileTheWindowIsOpen) {
    EnterMenu();
    driver->Tap(PLAY);
    driver->Wait(8);
    ASSERT_FALSE(LevelEntryWindow::I->IsGenerating());
    // No tap follows: the change of courses alone must set the reels going.
    Player().GenerateLevels(false, 1);
    driver->Wait(1);
    EXPECT_TRUE(LevelEntryWindow::I->IsGenerating());
    // The old name is cleared while the reel turns, so it cannot be taken for that of the new
    // course.
    EXPECT_EQ(LevelEntryWindow::I->GetObject().Find("Course0/CourseName")->Get<Label>()->text, "");
    driver->Wait(7);
    for (int index = 0; index < REELS; ++index) {
        ExpectSettledOnItsCourse(index);
    }
}

TEST_F(LevelEntryTest, TheAutoselectSwitchShowsOnceExplainedAndPicksTheClubThatSuitsTheCourses) {
    EnterMenu();
    TapAndWait(PLAY);
    // The switch stays hidden until the player has had it explained.
    EXPECT_FALSE(LevelEntryWindow::I->GetObject().Find("Autoselect")->IsActive());

    EnterMenu(OnboardingStage::OnboardingFinished, [] { Player().AutoselectExplained = true; });
    std::vector<Customization*> selected;
    // Each selection is recorded in order, so the checks below also catch a club selected twice.
    Customization::OnCustomizationSelected.Subscribe(this, [&](Customization& item) { selected.push_back(&item); });
    TapAndWait(PLAY);
    driver->Wait(7);
    ASSERT_TRUE(Player().AutoselectClub);
    // With the switch off, a spin finds the club that suits but leaves the player's choice alone.
    EXPECT_TRUE(selected.empty());
    TapAndWait("Autoselect/Toggle");
    EXPECT_TRUE(Player().Autoselect);
    // Turning the switch on selects the club at once, without waiting for another spin.
    EXPECT_THAT(selected, testing::ElementsAre(Player().AutoselectClub));

    // From now on every spin ends on that club.
    selected.clear();
    Player().GenerateLevels(false, 1);
    driver->Wait(8);
    EXPECT_THAT(selected, testing::ElementsAre(Player().AutoselectClub));
    TapAndWait("Autoselect/Toggle");
    EXPECT_FALSE(Player().Autoselect);
}

TEST_F(LevelEntryTest, TheAutoselectHintDarkensAllButTheSwitchUntilItIsTapped) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Trophies = 200;
        ClaimReachedRanks();
        // With these two clubs complete and the switch not yet explained, the hint comes up when
        // the reels settle.
        Player().Clubs()[0]->Complete();
        Player().Clubs()[1]->Complete();
    });
    TapAndWait(PLAY);
    driver->Wait(7);
    ASSERT_TRUE(OnboardingOverlay::I->IsDarkening());
    // The flag is set as the hint appears, not when the switch is tapped.
    EXPECT_TRUE(Player().AutoselectExplained);
    // Both the tap and the back key must go unheeded: the picker stays closed and the window stays
    // open.
    TapAndWait("Bag/Club");
    driver->Run("key back");
    EXPECT_FALSE(LevelEntryWindow::I->Expanded());
    EXPECT_THAT(Windows(), testing::ElementsAre("LevelEntryWindow"));

    TapAndWait("Autoselect/Toggle");
    EXPECT_TRUE(Player().Autoselect);
    EXPECT_FALSE(OnboardingOverlay::I->IsActive());
    // The same tap that did nothing under the hint now opens the picker, so it was the hint that
    // held it back.
    TapAndWait("Bag/Club");
    EXPECT_TRUE(LevelEntryWindow::I->Expanded());
}

// The picker pushes the machine and its switch up off the screen: a hint on the switch then would darken all there
// is to tap. It waits for the picker to close.
TEST_F(LevelEntryTest, TheAutoselectHintWaitsForAPickerOpenedWhileTheReelsSpin) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Trophies = 200;
        ClaimReachedRanks();
        Player().Clubs()[0]->Complete();
        Player().Clubs()[1]->Complete();
    });
    driver->Tap(PLAY);
    // Half a second in, the reels are still turning, so the picker opens before the hint is due.
    driver->Wait(0.5);
    ASSERT_TRUE(LevelEntryWindow::I->IsGenerating());
    TapAndWait("Bag/Club");
    ASSERT_TRUE(LevelEntryWindow::I->Expanded());
    driver->Wait(7);
    ASSERT_FALSE(LevelEntryWindow::I->IsGenerating());
    EXPECT_FALSE(OnboardingOverlay::I->IsDarkening());
    // A hint held back must not count as explained, or it would never come.
    EXPECT_FALSE(Player().AutoselectExplained);

    TapAndWait("PickerClose");
    // Closing the picker is enough to bring the hint; no further spin is needed.
    ASSERT_TRUE(OnboardingOverlay::I->IsDarkening());
    EXPECT_TRUE(Player().AutoselectExplained);
    TapAndWait("Autoselect/Toggle");
    EXPECT_TRUE(Player().Autoselect);
    EXPECT_FALSE(OnboardingOverlay::I->IsActive());
}

TEST_F(LevelEntryTest, ATapOnTheClubBringsUpThePickerWhoseClubPlaysTheMatchAndItsCloseButtonPutsItAway) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Trophies = 200;
        ClaimReachedRanks();
        Player().Clubs()[1]->Complete();
        // Keeps the hint away, as its overlay would swallow the taps on the club and the picker.
        Player().AutoselectExplained = true;
    });
    TapAndWait(PLAY);
    driver->Wait(7);
    ASSERT_FALSE(LevelEntryWindow::I->IsGenerating());
    ASSERT_EQ(Player().GetCustomization(Enums::Customization::Club), 0);
    // The picker is moved, not created anew, so this reference serves for opening and closing
    // alike.
    const Object& picker = *LevelEntryWindow::I->GetObject().Find("ClubPicker");
    EXPECT_LT(picker.position.y, -1000) << "parked below the screen";

    TapAndWait("Bag/Club");
    EXPECT_TRUE(LevelEntryWindow::I->Expanded());
    EXPECT_NEAR(picker.position.y, 0, 0.5f);
    const std::string second = Player().Clubs()[1]->name;
    const Object& owned = Find("PickerClubs/List/Content/Owned");
    ASSERT_EQ(owned.Child(0).name, Player().Clubs()[0]->name);
    // An hour between the two unlock times gives "newest" a definite answer, the second club,
    // whatever times Complete left.
    Player().Clubs()[1]->unlockTime = Player().Clubs()[0]->unlockTime + std::chrono::hours(1);
    TapAndWait("PickerSort");
    TapAndWait("ByNewest");
    TapAndWait("ClubsSort/Panel/Close");
    // The first club headed the list before, so the order has really turned round.
    EXPECT_EQ(owned.Child(0).name, second) << "the picker follows the club sort";
    TapAndWait("PickerClubs/List/Content/Owned/" + second);
    TapAndWait("Select");
    // The choice takes effect on Select, while the picker is still open.
    EXPECT_EQ(Player().GetCustomization(Enums::Customization::Club), 1);
    EXPECT_THAT(Windows(), testing::ElementsAre("LevelEntryWindow"));
    // The card in the window must show the new club too, not only the player's data.
    EXPECT_EQ(LevelEntryWindow::I->GetClubCard().GetCustomization()->name, second);

    TapAndWait("PickerClose");
    EXPECT_FALSE(LevelEntryWindow::I->Expanded());
    EXPECT_LT(picker.position.y, -1000);
    driver->Tap("StartMatch");
    driver->Wait(1);
    EXPECT_TRUE(IsInMatch());
    // Starting the match must not bring back the earlier club.
    EXPECT_EQ(Player().GetCustomization(Enums::Customization::Club), 1);
}

}  // namespace
}  // namespace vantorel
