/*
 * Schedules the game's reminders and keeps the time at which the game was last open. At launch
 * that time decides whether the golden treasure opens; otherwise a routine starts that refreshes
 * it while the game runs. A change of the notification setting schedules the reminders anew, and
 * the schedule methods do nothing when the date or state they need is absent.
 */
#include "engine/platform/Clock.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

using namespace std::chrono;
using Id = Enums::Notifications;

/// One fewer than there are slots: the last shares the first's.
constexpr std::array CHEST_IDS{Id::Chest1Unlocked, Id::Chest2Unlocked, Id::Chest3Unlocked, Id::Chest4Unlocked};

// Absences are counted from the moment of scheduling. The days convert to hours without loss, so 7
// days are 168 hours.
constexpr std::array<std::pair<Id, hours>, 5> LAPSES{{
    {Id::Lapsed8h, hours(8)},
    {Id::Lapsed16h, hours(16)},
    {Id::Lapsed32h, hours(32)},
    {Id::Lapsed7d, days(7)},
    {Id::Lapsed14d, days(14)},
}};

constexpr float OPEN_TIME_DELAY_SECONDS = 1;
constexpr float OPEN_TIME_REST_SECONDS = 60;

bool IsOnboardingFinished() {
    return Host::I->LastStage() == OnboardingStage::OnboardingFinished;
}

}  // namespace

void TemporaryStorage::InitReminders() {
    // Read before the routine below can overwrite it with the present time. Without a saved time,
    // as on a first launch, the player does not count as having been away.
    const auto lastOpen = lastOpenTime.Get();
    const bool wasAway = lastOpen && Host::I->CurrentTime() - *lastOpen >= hours(GOLDEN_TREASURE_UNLOCK_HOURS);
    if (wasAway && Sessions >= GOLDEN_TREASURE_UNLOCK_SESSION && IsOnboardingFinished()) {
        SetGoldenTreasureUnlocked(true);
        ScheduleGoldenTreasureNotification();
    } else {
        StartRoutine(SaveLastOpenTime());
    }
    ScheduleLapsedNotifications();
    NotificationsSettingChanged.Subscribe(this, &TemporaryStorage::RescheduleNotifications);
}

// Waits one second, saves the time, then rests for a minute, so a save is made about every 61
// seconds. After the game closes, the saved time is therefore about a minute old at most.
Routine TemporaryStorage::SaveLastOpenTime() {
    while (true) {
        co_await Seconds(OPEN_TIME_DELAY_SECONDS);
        lastOpenTime = Host::I->CurrentTime();
        ScheduleGoldenTreasureNotification();
        co_await Seconds(OPEN_TIME_REST_SECONDS);
    }
}

void TemporaryStorage::RescheduleNotifications() {
    for (int slot = 0; slot < std::ssize(CHEST_IDS); ++slot) {
        ScheduleChestNotification(slot);
    }
    SchedulePassNotification();
    ScheduleGemsMadnessNotification();
    ScheduleGoldenTreasureNotification();
    ScheduleLapsedNotifications();
}

void TemporaryStorage::RescheduleChestNotifications() {
    for (int slot = 0; slot < std::ssize(CHEST_IDS); ++slot) {
        // Cancelled first for any slot, because a slot that is now empty or ready gets no new
        // reminder to take the old one's place.
        Host::I->CancelNotification(CHEST_IDS[slot]);
        // A chest that is ready has had its reminder.
        if (!CanClaimChest(slot)) {
            ScheduleChestNotification(slot);
        }
    }
}

// With four ids, slots 0 to 3 get their own and slot 4 gets that of slot 0.
Enums::Notifications TemporaryStorage::GetChestNotificationId(int chestIndex) {
    return chestIndex < std::ssize(CHEST_IDS) ? EntryOf(CHEST_IDS, chestIndex) : CHEST_IDS.front();
}

void TemporaryStorage::ScheduleChestNotification(int chestIndex) {
    if (const auto chest = ChestAt(chestIndex); chest && chest->UnlockTime) {
        Host::I->SendNotification(GetChestNotificationId(chestIndex), *chest->UnlockTime);
    }
}

void TemporaryStorage::SchedulePassNotification() {
    if (CurrentPass) {
        // The end's date has no zone, and the reminder takes it as UTC.
        Host::I->SendNotification(Id::SeasonPassReset, DateTime(CurrentPass->EndTime().time_since_epoch()));
    }
}

void TemporaryStorage::ScheduleGemsMadnessNotification() {
    if (nextGemsMadnessReset) {
        Host::I->SendNotification(Id::GemsMadnessReset, *nextGemsMadnessReset);
    }
}

void TemporaryStorage::ScheduleGoldenTreasureNotification() {
    // Meant for the first session alone, once the onboarding is over. SaveLastOpenTime calls this
    // on each pass, so the reminder's time is counted from the latest pass and not from the
    // launch.
    if (Sessions == 1 && IsOnboardingFinished()) {
        const DateTime time = Clock::I->Now() + hours(GOLDEN_TREASURE_UNLOCK_NOTIFICATION_HOURS);
        Host::I->SendNotification(Id::GoldenTreasureReset, time);
    }
}

void TemporaryStorage::ScheduleLapsedNotifications() {
    for (const auto& [id, absence] : LAPSES) {
        Host::I->SendNotification(id, Clock::I->Now() + absence);
    }
}

}  // namespace vantorel
