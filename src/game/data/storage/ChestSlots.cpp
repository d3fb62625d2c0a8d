/*
 * Keeps the chests that wait in slots, stored as one JSON text in the save file. Changes take a
 * copy from PendingChests, edit it and hand it to SetPendingChests, which updates the save and the
 * decoded copy together. Chests fill the first free slot and close up when one is removed, so a
 * slot index is valid only until the next removal.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/data/Host.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/chests/IsoTime.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

constexpr std::string_view CHESTS_KEY = "chests";
constexpr std::string_view NO_CHESTS = R"({"chests":[null,null,null,null,null]})";

// The rarity's name is part of the key, so renaming a rarity would lose its count.
std::string OpenedKey(Enums::Rarity rarity) {
    return fmt::format("chest_opened_{}", EnumName(rarity));
}

}  // namespace

ChestsWrapper TemporaryStorage::PendingChests() {
    if (!SaveFile::I->Has(CHESTS_KEY)) {
        SetPendingChests({});
    }
    const std::string_view text = SaveFile::I->GetString(CHESTS_KEY, NO_CHESTS);
    // The decoded copy is reused while the saved text is unchanged. Comparing the text also
    // catches a save that was altered without SetPendingChests.
    if (text == decodedChestsText) {
        return decodedChests;
    }
    if (const auto decoded = ChestsWrapper::FromJson(text)) {
        decodedChestsText = text;
        decodedChests = *decoded;
    } else {
        // Unreadable text is replaced by an empty list, which also refreshes the copy returned
        // below.
        DropDamaged(CHESTS_KEY);
        SetPendingChests({});
    }
    return decodedChests;
}

void TemporaryStorage::SetPendingChests(const ChestsWrapper& wrapper) {
    decodedChests = wrapper;
    decodedChestsText = wrapper.ToJson();
    SaveFile::I->SetString(CHESTS_KEY, *decodedChestsText);
}

bool TemporaryStorage::IsChestPending() {
    // The key is tested first because PendingChests would write an empty list just for being
    // asked.
    return SaveFile::I->Has(CHESTS_KEY) && PendingChests().HasChest();
}

std::optional<ChestSimple> TemporaryStorage::ChestAt(int chestIndex) {
    // An index outside the slots reads as an empty slot, so callers can pass on a failed search
    // result.
    if (chestIndex < 0 || chestIndex >= ChestsWrapper::SLOT_COUNT) {
        return std::nullopt;
    }
    return PendingChests().chests[chestIndex];
}

int TemporaryStorage::AddChest(Enums::Rarity rarity) {
    if (rarity == Enums::Rarity::Limited) {
        Log::Error("A Limited chest has no timer and cannot wait in a slot");
        return -1;
    }
    const int slot = GetFreeChestIndex();
    if (slot >= 0) {
        ChestsWrapper pending = PendingChests();
        pending.chests[slot] = ChestSimple{.Type = rarity};
        SetPendingChests(pending);
    }
    return slot;
}

int TemporaryStorage::GetFreeChestIndex() {
    // Searches for the first slot that equals an empty optional; AddChest takes a negative result
    // to mean that none is free.
    return IndexOf(PendingChests().chests, std::optional<ChestSimple>());
}

int TemporaryStorage::GetLastChestIndex() {
    int slot = ChestsWrapper::SLOT_COUNT - 1;
    // Walks back from the end: with slots 0 and 1 filled it stops at 1, and with none filled at
    // -1.
    while (slot >= 0 && !ChestAt(slot)) {
        --slot;
    }
    return slot;
}

void TemporaryStorage::StartChestUnlock(int chestIndex) {
    Log::Info("Start chest unlock");
    const auto chest = ChestAt(chestIndex);
    // A chest that is already unlocking keeps its time, so a second call cannot restart the wait.
    if (!chest || chest->UnlockTime) {
        return;
    }
    const DateTime unlockTime = Clock::I->Now() + std::chrono::minutes(EntryOf(checkUnlockMinutes, chest->Type));
    Log::Info("Unlock time: {}", FormatIsoTime(unlockTime));
    ChestsWrapper pending = PendingChests();
    auto& unlocking = pending.chests[chestIndex];
    if (!unlocking) {
        return;
    }
    unlocking->UnlockTime = unlockTime;
    SetPendingChests(pending);
    ScheduleChestNotification(chestIndex);
}

bool TemporaryStorage::CanClaimChest(int chestIndex) {
    const auto chest = ChestAt(chestIndex);
    // The exact moment counts: a chest due at 10:30 can be claimed at 10:30.
    return chest && chest->UnlockTime && *chest->UnlockTime <= Clock::I->Now();
}

void TemporaryStorage::ClaimChest(int chestIndex, bool force) {
    const auto chest = ChestAt(chestIndex);
    if (chest && (force || chest->CanClaim())) {
        // Removed before the window opens, so it cannot be claimed twice. `chest` is a copy and
        // still knows its type.
        RemoveChest(chestIndex);
        Host::I->OpenChestClaimWindow(std::make_shared<Chest>(chest->Type), force, nullptr);
    }
}

void TemporaryStorage::RemoveChest(int indexToRemove) {
    if (!ChestAt(indexToRemove)) {
        return;
    }
    ChestsWrapper pending = PendingChests();
    // Removing slot 1 from [a, b, c, -, -] gives [a, c, -, -, -]. The last slot needs its own
    // reset, because the shift does not empty it: with five chests it would still be occupied.
    std::shift_left(pending.chests.begin() + indexToRemove, pending.chests.end(), 1);
    pending.chests.back().reset();
    SetPendingChests(pending);
    // Notifications are scheduled by slot index, and the chests behind the gap have just changed
    // theirs.
    RescheduleChestNotifications();
    ChestChanged.Raise();
}

void TemporaryStorage::UpdateChests() {
    // Loops over a copy, so a listener that claims or removes a chest does not disturb the loop.
    // The time passed on is zero or negative once a chest is ready.
    const ChestsWrapper pending = PendingChests();
    for (int slot = 0; slot < ChestsWrapper::SLOT_COUNT; ++slot) {
        if (const auto& chest = pending.chests[slot]; chest && chest->UnlockTime) {
            ChestCountdownChanged.Raise(*chest->UnlockTime - Clock::I->Now(), slot, *chest);
        }
    }
}

int TemporaryStorage::GetChestSlotsByRarity(Enums::Rarity rarity) const {
    // Limited chests take their number from the current pass, and there are none without a pass.
    if (rarity == Enums::Rarity::Limited) {
        return CurrentPass ? CurrentPass->limitedChestSlots : 0;
    }
    return EntryOf(chestSlotsByRarity, rarity);
}

int TemporaryStorage::GetOpenedChests(Enums::Rarity rarity) const {
    return SaveFile::I->GetInt(OpenedKey(rarity));
}

int TemporaryStorage::TotalChestsOpened() const {
    int total = 0;
    // Summed from the counters per rarity, so there is no separate total to keep in step.
    for (const auto rarity : EnumValues<Enums::Rarity>()) {
        total += GetOpenedChests(rarity);
    }
    return total;
}

void TemporaryStorage::ChestOpened(Enums::Rarity rarity) {
    Saved<int>(OpenedKey(rarity)) += 1;
}

}  // namespace vantorel
