/*
 * Loads, unlocks and selects emotes and avatars, whose entries live in the Catalogue while the
 * save file holds unlocks by name and choices by list index. Both kinds go through the same
 * templates, which pick the key by the entry's type. InitEmotesAndAvatars checks saved choices
 * against the lists, so it should run before a choice is read.
 */
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

constexpr int NOT_IN_LIST = -1;

// Built from the name, so renaming an entry loses its saved unlock. The choices depend on the
// list's order instead.
std::string UnlockedKey(const Emote& emote) {
    return "emote_unlocked_" + emote.name;
}

std::string UnlockedKey(const Avatar& avatar) {
    return "avatar_unlocked_" + avatar.name;
}

std::string SlotKey(int slot) {
    return fmt::format("emote_{}", slot);
}

/// Choosing an entry that isn't in the list saves -1, which then stands for the first.
template <class List>
void DropUnlessChoiceOf(std::string_view key, const List& list) {
    // For a list of eight the bounds are -1 and 7. A saved index can fall outside them when the
    // list has become shorter.
    DropUnlessWithin(key, NOT_IN_LIST, static_cast<int>(list.size()) - 1);
}

template <class T>
void LoadUnlocked(const std::vector<T*>& list) {
    for (T* entry : list) {
        // Default entries are unlocked whatever the save says.
        entry->unlocked = entry->isDefault || SaveFile::I->GetBool(UnlockedKey(*entry));
    }
}

template <class T>
void Unlock(T* entry, const Event<T&>& unlocked) {
    // Null is an ordinary case: UnlockCustomization tries a name both as an emote and as an
    // avatar.
    if (entry) {
        entry->unlocked = true;
        SaveFile::I->SetBool(UnlockedKey(*entry), true);
        unlocked.Raise(*entry);
    }
}

}  // namespace

void TemporaryStorage::InitEmotesAndAvatars() {
    LoadUnlocked(Catalogue::I->emotes);
    LoadUnlocked(Catalogue::I->avatars);
    // Each slot starts with an emote of its own, so there are no more slots than emotes.
    for (int slot = 0; slot < std::ssize(Catalogue::I->emotes); ++slot) {
        DropUnlessChoiceOf(SlotKey(slot), Catalogue::I->emotes);
    }
    DropUnlessChoiceOf(selectedAvatar.Key(), Catalogue::I->avatars);
}

Emote* TemporaryStorage::GetEmote(int index) const {
    return EntryOf(Catalogue::I->emotes, index);
}

Emote* TemporaryStorage::GetEmote(std::string_view name) const {
    return FindByName(Catalogue::I->emotes, name);
}

int TemporaryStorage::GetEmote(const Emote* emote) const {
    return IndexOf(Catalogue::I->emotes, emote);
}

Emote* TemporaryStorage::GetSelectedEmote(int slot) const {
    // A slot without a saved choice falls back to its own number, so slot 2 starts with emote 2.
    return GetEmote(SaveFile::I->GetInt(SlotKey(slot), slot));
}

void TemporaryStorage::SetEmote(int slot, const Emote* emote) {
    SaveFile::I->SetInt(SlotKey(slot), GetEmote(emote));
}

void TemporaryStorage::UnlockEmote(std::string_view name) {
    Unlock(GetEmote(name), OnEmoteUnlocked);
}

Avatar* TemporaryStorage::GetAvatar(int index) const {
    return EntryOf(Catalogue::I->avatars, index);
}

Avatar* TemporaryStorage::GetAvatar(std::string_view name) const {
    return FindByName(Catalogue::I->avatars, name);
}

int TemporaryStorage::GetAvatar(const Avatar* avatar) const {
    return IndexOf(Catalogue::I->avatars, avatar);
}

void TemporaryStorage::SetAvatar(int index) {
    // Stored before the event, so listeners that ask for the avatar get the new one.
    selectedAvatar = index;
    AvatarChanged.Raise();
}

void TemporaryStorage::UnlockAvatar(std::string_view name) {
    Unlock(GetAvatar(name), OnAvatarUnlocked);
}

}  // namespace vantorel
