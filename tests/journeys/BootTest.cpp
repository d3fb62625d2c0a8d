/*
 * Boots the game under different launch settings and checks the state that startup leaves behind:
 * login, configuration, reminders, vibration, saved lesson and store products. Boot can run more
 * than once in a test, which shows what carries over from one run to the next. Sending a reminder
 * takes some frames to finish, so the reminder tests wait before they look at what is scheduled.
 * The last test needs no game and builds a backend call by itself.
 */
#include "engine/core/EnumNames.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "game/course/round/SceneController.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/BackendFunction.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/IAPManager.h"
#include "game/startup/NotificationManager.h"
#include "game/startup/PFManager.h"
#include "game/ui/toolkit/Helper.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using Reminder = Enums::Notifications;
using Stages = OnboardingController::Stages;

class BootTest : public GameTest {
protected:
    // Set in the constructor, so that it holds before the first Boot; a test that wants other
    // settings replaces the list before it boots again.
    BootTest() { launch.settings = {"developMenu=true"}; }

    void Boot() { Start().Wait(0.5); }

    // Gives null when nothing is scheduled under the id. The pointer leads into the scheduled
    // entries, so look it up anew after a send or a cancel.
    const Notification* Scheduled(Reminder id) const {
        const auto found = Notifications::I->Scheduled().find(static_cast<int>(id));
        return found == Notifications::I->Scheduled().end() ? nullptr : &found->second;
    }
};

TEST_F(BootTest, LocalContentLogsInAndStartsThePlayersState) {
    Boot();
    EXPECT_EQ(PFManager::PlayerID(), "localPlayer");
    EXPECT_EQ(PFManager::CurrentTime(), Clock::I->Now());
    EXPECT_TRUE(CloudAssetsConfig::I->AreConfigsFetched());
    EXPECT_FALSE(Console::I->enabled);
    ASSERT_TRUE(TemporaryStorage::I->IsInitialized());
    EXPECT_EQ(TemporaryStorage::I->CurrentPass->name, "pass_lucky_streak");
}

TEST_F(BootTest, OtherContentNeverLogsInEvenAfterARunThatDid) {
    Boot();
    // The second run follows a logged-in one in the same process, so a login or a player's state
    // left in a static would show up below.
    launch.settings = {"developMenu=true", "AssetsEnv=Prod", "debugConsole=true"};
    Boot();
    EXPECT_FALSE(PFManager::IsLoggedIn());
    EXPECT_FALSE(CloudAssetsConfig::I->AreConfigsFetched());
    EXPECT_FALSE(TemporaryStorage::I->IsInitialized());
    EXPECT_TRUE(Console::I->enabled);
}

TEST_F(BootTest, EveryReminderHasATextAndTheLastSendHolds) {
    Boot();
    for (const Reminder id : EnumValues<Reminder>()) {
        const DateTime due = Clock::I->Now() + 2h;
        NotificationManager::Send(id, due + 1h);
        // The later call has the earlier time, so a pass means that the last call wins and not the
        // latest time.
        NotificationManager::Send(id, due);
        // The send is still under way when the call returns; without this wait there would be
        // nothing to find.
        driver->Wait(0.2);
        ASSERT_TRUE(Scheduled(id)) << EnumName(id);
        EXPECT_EQ(Scheduled(id)->time, due);
        EXPECT_NE(Scheduled(id)->text, "") << EnumName(id);
    }
    EXPECT_THAT(Scheduled(Reminder::Lapsed7d)->text, testing::StartsWith("Vantorel misses you"));
}

TEST_F(BootTest, ACancelWinsOverASendThatIsUnderWay) {
    Boot();
    NotificationManager::Send(Reminder::Chest1Unlocked, Clock::I->Now() + 1h);
    NotificationManager::Send(Reminder::Chest2Unlocked, Clock::I->Now() + 1h);
    // One frame gets both sends going without finishing them, so the cancel meets the first one
    // halfway and must leave the second alone.
    driver->RunFrames(1);
    NotificationManager::Cancel(Reminder::Chest1Unlocked);
    driver->Wait(1);
    EXPECT_FALSE(Scheduled(Reminder::Chest1Unlocked));
    EXPECT_TRUE(Scheduled(Reminder::Chest2Unlocked));

    NotificationManager::Send(Reminder::Chest3Unlocked, Clock::I->Now() + 1h);
    // Turning the setting off has to drop what is scheduled, Chest2Unlocked from above included,
    // and what is still being sent. The send after it must be refused.
    TemporaryStorage::I->Notifications = false;
    NotificationManager::Send(Reminder::Chest4Unlocked, Clock::I->Now() + 1h);
    driver->Wait(1);
    EXPECT_THAT(Notifications::I->Scheduled(), testing::IsEmpty());

    TemporaryStorage::I->Notifications = true;
    driver->Wait(1);
    // No test code sent this one: turning the setting back on schedules it again.
    EXPECT_TRUE(Scheduled(Reminder::SeasonPassReset));
}

TEST_F(BootTest, VibrationFollowsTheSetting) {
    Boot();
    int vibrations = 0;
    Device::I->Vibrated.Subscribe(this, [&] { ++vibrations; });
    Helper::Vibrate();
    TemporaryStorage::I->Vibrations = false;
    // With the setting off this call adds nothing, so the count stays at the 1 of the first call.
    Helper::Vibrate();
    EXPECT_EQ(vibrations, 1);
}

TEST_F(BootTest, ARestartResumesTheLastMainLesson) {
    Boot();
    EXPECT_EQ(Host::I->LastStage(), std::nullopt);
    OnboardingController::I->InitOnboarding(Stages::GemsMadness);
    // The power-up lesson becomes the current stage but is not kept as the last one, so the second
    // Boot finds GemsMadness.
    OnboardingController::I->InitOnboarding(Stages::PowerupJump);
    EXPECT_EQ(Host::I->Stage(), Stages::PowerupJump);
    Boot();
    EXPECT_EQ(Host::I->LastStage(), Stages::GemsMadness);
}

TEST_F(BootTest, APowerupLessonsMatchBeginsOnTheLoadedCourse) {
    Boot();
    // Stands in for a loaded course; the match that is generated next must begin with this name.
    SceneController::I->activeLevelName = "storm_e3";
    OnboardingController::I->InitOnboarding(Stages::PowerupSuperAim);
    EXPECT_EQ(TemporaryStorage::I->GenerateLevels(true, 1).front()->name, "storm_e3");
}

TEST_F(BootTest, TheStoreKnowsEveryProductThatIsOnOffer) {
    Boot();
    const auto& ids = IAPManager::I->productIDs;
    // Equal sizes mean that no product of the enum lacks an id; a new enum value without one fails
    // here.
    EXPECT_EQ(ids.size(), EnumValues<IAPManager::Products>().size());
    EXPECT_EQ(ids.at(IAPManager::Products::Treasure10), "vantorel_treasure_010");
    const auto expectKnown = [&](const auto& offers) {
        for (const auto& offer : offers) {
            // An offer with an empty id is not looked up among the store's products.
            if (!offer.productID.empty()) {
                EXPECT_THAT(ids, testing::Contains(testing::Pair(testing::_, offer.productID)));
            }
        }
    };
    expectKnown(TemporaryStorage::I->shopProducts);
    expectKnown(Catalogue::I->goldenTreasureRewards);
}

TEST(BackendFunctionTest, CarriesItsRevisionAndRefusesAParameterTwice) {
    const LogCapture log;
    BackendFunction<AnyResult> function("GetData");
    function.AddParameter("page", 1);
    // The second value is refused with an error that names the function, with its revision added,
    // and the parameter.
    function.AddParameter("page", 2);
    EXPECT_THAT(log.errors, testing::ElementsAre("GetData_001 already has the parameter \"page\""));
}

}  // namespace
}  // namespace vantorel
