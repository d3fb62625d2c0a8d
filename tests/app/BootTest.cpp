/*
 * Boots the app from its start scene and checks what start-up leaves behind: login, settings,
 * reminders, lessons and the store. The fixture's services are plain members that outlive the
 * world, so calling Boot() twice in a test plays a restart with the same settings and host. Much
 * of the work takes several frames, which is why the tests let time run before they look.
 */
#include "app/GameHost.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/render/flat/Atlas.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/BackendFunction.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/IAPManager.h"
#include "game/startup/NotificationManager.h"
#include "game/startup/PFManager.h"
#include "game/ui/toolkit/Helper.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using Reminder = Enums::Notifications;
using Stages = OnboardingController::Stages;

class BootTest : public WorldTest {
protected:
    // Clears the old world before the catalogue is replaced, then gives start-up half a second to
    // finish.
    void Boot() {
        world.Clear();
        catalogue.emplace().Load();
        ASSERT_TRUE(scenes.LoadNow("scenes/Boot"));
        RunSeconds(0.5);
    }

    // Null when nothing is scheduled under this id. The pointer leads into the scheduler's own
    // map, so look it up again after a change.
    const Notification* Scheduled(Reminder id) const {
        const auto found = notifications.Scheduled().find(static_cast<int>(id));
        return found == notifications.Scheduled().end() ? nullptr : &found->second;
    }

    Input input;
    Tweens tweens;
    Audio audio;
    Atlas atlas;
    SaveFile save;
    Settings settings;
    Console console;
    Device device;
    Notifications notifications;
    GameHost host;
    // Optional so that each Boot() can build a fresh one.
    std::optional<Catalogue> catalogue;
};

TEST_F(BootTest, LocalContentLogsInAndStartsThePlayersState) {
    clock.Advance(3);
    Boot();
    EXPECT_EQ(PFManager::PlayerID(), "localPlayer");
    EXPECT_EQ(PFManager::CurrentTime(), clock.Now());
    EXPECT_TRUE(CloudAssetsConfig::I->AreConfigsFetched());
    EXPECT_FALSE(console.enabled);
    ASSERT_TRUE(TemporaryStorage::I->IsInitialized());
    EXPECT_EQ(TemporaryStorage::I->CurrentPass->name, "pass_lucky_streak");
}

// PFManager answers through static functions, so a login could linger from the run before. The
// first Boot() creates one, and the second, with other content set, must not show it.
TEST_F(BootTest, OtherContentNeverLogsInEvenAfterARunThatDid) {
    Boot();
    settings.Set("AssetsEnv", "Prod");
    settings.Set("debugConsole", "true");
    Boot();
    EXPECT_FALSE(PFManager::IsLoggedIn());
    EXPECT_FALSE(CloudAssetsConfig::I->AreConfigsFetched());
    EXPECT_FALSE(TemporaryStorage::I->IsInitialized());
    EXPECT_TRUE(console.enabled);
}

TEST_F(BootTest, EveryReminderHasATextAndTheLastSendHolds) {
    Boot();
    for (const Reminder id : EnumValues<Reminder>()) {
        // With the clock at 12:00 the first send asks for 15:00 and the second for 14:00.
        // Expecting 14:00 shows that the last send counts, not the first or the latest time.
        const DateTime due = clock.Now() + 2h;
        NotificationManager::Send(id, due + 1h);
        NotificationManager::Send(id, due);
        RunSeconds(0.2);
        // Stops the test before the lines below would dereference null.
        ASSERT_TRUE(Scheduled(id)) << EnumName(id);
        EXPECT_EQ(Scheduled(id)->time, due);
        EXPECT_NE(Scheduled(id)->text, "") << EnumName(id);
    }
    EXPECT_THAT(Scheduled(Reminder::Lapsed7d)->text, testing::StartsWith("Vantorel misses you"));
}

TEST_F(BootTest, ACancelWinsOverASendThatIsUnderWay) {
    Boot();
    NotificationManager::Send(Reminder::Chest1Unlocked, clock.Now() + 1h);
    NotificationManager::Send(Reminder::Chest2Unlocked, clock.Now() + 1h);
    // One frame leaves both sends unfinished, so the cancel meets one under way. The second chest
    // shows that only the given id is cancelled.
    RunFrames(1);
    NotificationManager::Cancel(Reminder::Chest1Unlocked);
    RunSeconds(1);
    EXPECT_FALSE(Scheduled(Reminder::Chest1Unlocked));
    EXPECT_TRUE(Scheduled(Reminder::Chest2Unlocked));

    // One send comes before the setting is turned off and one after. Neither may remain, nor may
    // the second chest's reminder from above.
    NotificationManager::Send(Reminder::Chest3Unlocked, clock.Now() + 1h);
    TemporaryStorage::I->Notifications = false;
    NotificationManager::Send(Reminder::Chest4Unlocked, clock.Now() + 1h);
    RunSeconds(1);
    EXPECT_THAT(notifications.Scheduled(), testing::IsEmpty());

    TemporaryStorage::I->Notifications = true;
    RunSeconds(1);
    // Nothing here sends this reminder; turning the setting on again has to schedule it.
    EXPECT_TRUE(Scheduled(Reminder::SeasonPassReset));
}

TEST_F(BootTest, VibrationFollowsTheSetting) {
    Boot();
    int vibrations = 0;
    device.Vibrated.Subscribe(this, [&] { ++vibrations; });
    Helper::Vibrate();
    TemporaryStorage::I->Vibrations = false;
    Helper::Vibrate();
    // One call with the setting on and one with it off must give exactly one vibration.
    EXPECT_EQ(vibrations, 1);
}

TEST_F(BootTest, ARestartResumesTheLastMainLesson) {
    Boot();
    EXPECT_EQ(host.LastStage(), std::nullopt);
    OnboardingController::I->InitOnboarding(Stages::GemsMadness);
    // This lesson becomes the current stage but is not the one a restart resumes, so the host must
    // go back to the one before it.
    OnboardingController::I->InitOnboarding(Stages::PowerupJump);
    EXPECT_EQ(host.Stage(), Stages::PowerupJump);
    Boot();
    EXPECT_EQ(host.LastStage(), Stages::GemsMadness);
}

TEST_F(BootTest, TheStoreKnowsEveryProductThatIsOnOffer) {
    Boot();
    const auto& ids = IAPManager::I->productIDs;
    // Catches a product that was added to the enumeration without an ID.
    EXPECT_EQ(ids.size(), EnumValues<IAPManager::Products>().size());
    EXPECT_EQ(ids.at(IAPManager::Products::Treasure10), "vantorel_treasure_010");
    const auto expectKnown = [&](const auto& offers) {
        for (const auto& offer : offers) {
            // Offers without a product ID are not looked up.
            if (!offer.productID.empty()) {
                // Only the ID has to match; the key it is stored under does not matter.
                EXPECT_THAT(ids, testing::Contains(testing::Pair(testing::_, offer.productID)));
            }
        }
    };
    expectKnown(TemporaryStorage::I->shopProducts);
    expectKnown(catalogue->goldenTreasureRewards);
}

TEST(BackendFunctionTest, CarriesItsRevisionAndRefusesAParameterTwice) {
    const LogCapture log;
    BackendFunction<AnyResult> function("GetData");
    function.AddParameter("page", 1);
    // The second value differs, yet the name alone makes it a repeat. Exactly one error is
    // expected, so the first call must log none.
    function.AddParameter("page", 2);
    EXPECT_THAT(log.errors, testing::ElementsAre("GetData_001 already has the parameter \"page\""));
}

}  // namespace
}  // namespace vantorel
