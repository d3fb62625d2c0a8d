/*
 * Runs the season pass: picks the season at launch, hands out what the old one still owed, and
 * keeps the claims. Passes return yearly, so their end dates get their years at run time, and the
 * saved name and year tell whether the season last played is over. When it is, its reached rewards
 * are claimed before the crowns and marks are cleared for the next. Claim and unlock marks are
 * saved by row, with no season in the key.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Console.h"
#include "game/data/Host.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

using namespace std::chrono;

constexpr int LAST_YEAR = 9999;

// Saves from before "current_pass" have this key, and were all made in this season.
constexpr std::string_view OLD_SAVE_KEY = "pass_end_time";
constexpr std::string_view OLD_SAVE_SEASON = "pass_2401";

std::string ClaimKey(int level, bool isExclusive) {
    return fmt::format("pass_item_{}_{}_claimed", level, isExclusive ? 1 : 0);
}

std::string UnlockKey(int level) {
    return fmt::format("pass_item_{}_unlocked", level);
}

LocalTime LocalNow() {
    return ToLocal(Host::I->CurrentTime());
}

year EndYear(const PassSO& pass) {
    return DateOf(pass.EndTime()).year();
}

// Moves the end to another year and keeps its month and day.
void SetEndYear(PassSO& pass, year value) {
    const year_month_day end = DateOf(pass.EndTime());
    pass.endTime = local_days(value / end.month() / end.day());
}

// The list runs from January, so month 3 reads entry 2.
std::string HatOfMonth(LocalTime time) {
    return EntryOf(Catalogue::I->PassUnlockHats, static_cast<unsigned>(DateOf(time).month()) - 1);
}

}  // namespace

void TemporaryStorage::InitSeason() {
    Console::I->Register(this, "pass", "Set next pass", {"name"},
                         [](const std::string& name) { I->PendingPassDebug = name; });
    const std::vector<PassSO*>& passes = Catalogue::I->passes;
    PassSO* chosen = FindByName(passes, PendingPassDebug.Get());
    // Cleared as soon as it is read, so a pass set from the console counts for one launch.
    PendingPassDebug = std::string();
    if (passes.empty()) {
        return;
    }

    // Once each pass has its next coming end, the one that ends first is today's season. The
    // search for it needs at least one pass, hence the return above.
    UpdatePassesYear();
    PassSO* seasonOfToday = std::ranges::min(passes, {}, &PassSO::EndTime);
    CurrentPass = chosen ? chosen : LoadSavedSeason(seasonOfToday);
    if (chosen || !CurrentPass || CurrentPass->EndTime() <= LocalNow()) {
        ClaimAllPassItems();
        // Loading the saved season may have moved its end into the past. The years are set again
        // so that the season starting now has a coming end, even if it is the same pass a year
        // later.
        UpdatePassesYear();
        CurrentPass = chosen ? chosen : seasonOfToday;
        ResetPass();
        SchedulePassNotification();
    }
    seasonName = CurrentPass->name;
    seasonYear = static_cast<int>(EndYear(*CurrentPass));
}

// Finds the season last played and gives it the year in which that run ends, so that the caller
// can see whether it is over. Say its coming end is in 2025: a saved 2025 means it still runs, a
// saved 2024 that it ended a year ago. A saved 2030 is ignored; the season then counts as running
// if it is today's and as over if not. Null means that no known season was saved.
PassSO* TemporaryStorage::LoadSavedSeason(const PassSO* seasonOfToday) {
    PassSO* season = FindByName(Catalogue::I->passes, seasonName.Get());
    if (!season && SaveFile::I->Has(OLD_SAVE_KEY)) {
        season = FindByName(Catalogue::I->passes, OLD_SAVE_SEASON);
    }
    if (!season) {
        return nullptr;
    }
    DropUnlessWithin(seasonYear.Key(), 1, LAST_YEAR);
    const year comingEnd = EndYear(*season);
    // A later year than that was saved while the device's date was wrong, and says nothing.
    if (const year saved(seasonYear.Get()); seasonYear > 0 && saved <= comingEnd) {
        SetEndYear(*season, saved);
    } else if (season != seasonOfToday) {
        SetEndYear(*season, comingEnd - years(1));
    }
    return season;
}

// Gives each pass its next end after now. On 10 June 2025 a pass ending on 1 August gets 2025,
// while one ending on 1 March has passed and gets 2026.
void TemporaryStorage::UpdatePassesYear() {
    const LocalTime now = LocalNow();
    for (PassSO* pass : Catalogue::I->passes) {
        SetEndYear(*pass, DateOf(now).year());
        if (pass->EndTime() <= now) {
            SetEndYear(*pass, EndYear(*pass) + years(1));
        }
    }
}

void TemporaryStorage::UpdateSeason() {
    if (CurrentPass) {
        PassCountdownChanged.Raise(FromLocal(CurrentPass->EndTime()) - Host::I->CurrentTime());
    }
}

bool TemporaryStorage::GetPassItem(int level, bool isExclusive) const {
    return SaveFile::I->GetBool(ClaimKey(level, isExclusive));
}

void TemporaryStorage::SetPassItem(int level, bool isExclusive, bool claimed) {
    SaveFile::I->SetBool(ClaimKey(level, isExclusive), claimed);
}

bool TemporaryStorage::GetPassItemUnlocked(int level) const {
    return SaveFile::I->GetBool(UnlockKey(level));
}

void TemporaryStorage::SetPassItemUnlocked(int level, bool unlocked) {
    SaveFile::I->SetBool(UnlockKey(level), unlocked);
}

void TemporaryStorage::ClaimAllPassItems() {
    if (!CurrentPass || !PassUnlocked) {
        return;
    }
    for (int index = 0; index < std::ssize(CurrentPass->rewards); ++index) {
        const Reward& reward = CurrentPass->rewards[index];
        // Crowns is read anew for each reward, because recording the bonus lowers it.
        const bool isReached = Crowns >= reward.unlockValue && (!reward.isExclusive || PassPurchased);
        if (isReached && !GetPassItem(index / PassSO::REWARDS_PER_ROW, reward.isExclusive)) {
            RecordPassClaim(index);
            reward.Claim(nullptr, true);
        }
    }
}

// Needs a current pass. The bonus is the exclusive reward of the last row. If the row before it
// asks for 900 crowns and the bonus for 1000, claiming it sets the crowns to 900 and locks the row
// again, so 100 more are needed for the next one. If the row before does not ask for less, the
// crowns would not drop below the bonus, so it is marked like the others.
void TemporaryStorage::RecordPassClaim(int rewardIndex) {
    const std::vector<Reward>& rewards = CurrentPass->rewards;
    const Reward& reward = rewards[rewardIndex];
    const int row = rewardIndex / PassSO::REWARDS_PER_ROW;
    const bool isBonus = reward.isExclusive && row > 0 && row == std::ssize(rewards) / PassSO::REWARDS_PER_ROW - 1;
    const int rowBeforeCrowns = isBonus ? rewards[(row - 1) * PassSO::REWARDS_PER_ROW].unlockValue : 0;
    // The bonus can be won again and again: instead of being marked, it uses up the crowns that led to it.
    if (isBonus && rowBeforeCrowns < reward.unlockValue) {
        Crowns = rowBeforeCrowns;
        SetPassItemUnlocked(row, false);
    } else {
        SetPassItem(row, reward.isExclusive, true);
    }
}

void TemporaryStorage::ResetPass() {
    Crowns = 0;
    PassPurchased = false;
    PassPackClaimed = false;
    // The keys are the same in every season, so marks left standing would make the new season's
    // rewards look claimed.
    for (int level = 0; CurrentPass && level < std::ssize(CurrentPass->rewards) / PassSO::REWARDS_PER_ROW; ++level) {
        SetPassItem(level, false, false);
        SetPassItem(level, true, false);
        SetPassItemUnlocked(level, false);
    }
}

bool TemporaryStorage::IsPassUnlockHat(std::string_view name) const {
    return Contains(Catalogue::I->PassUnlockHats, name);
}

std::string TemporaryStorage::CurrenPassUnlockHat() const {
    return HatOfMonth(ToLocal(Clock::I->Now()));
}

void TemporaryStorage::GiveSeasonHat() {
    const LocalTime now = ToLocal(Clock::I->Now());
    // One tick before the end still belongs to the season's last month. For a season that ends on
    // 1 April at midnight, a hat given on 2 April is still March's.
    const LocalTime lastMoment = CurrentPass ? CurrentPass->EndTime() - TimeSpan(1) : now;
    const std::string name = HatOfMonth(std::min(now, lastMoment));
    if (Customization* hat = FindByName(CustomizationsOf(Enums::Customization::Hat), name)) {
        hat->Complete();
    }
}

}  // namespace vantorel
