#pragma once

#include "engine/platform/Saved.h"
#include "engine/scene/Component.h"
#include "game/data/EconomyTables.h"
#include "game/data/ShopProduct.h"
#include "game/data/chests/Chest.h"
#include "game/data/chests/ChestsWrapper.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/machine/LevelDraw.h"

namespace vantorel {

/// The player's state and the rules of the economy. Every change is saved at once. Each topic below has its file in
/// storage/; the tables of items, levels and rewards are the Catalogue's.
class TemporaryStorage final : public Component, public EconomyTables {
public:
    using Chest = vantorel::Chest;
    using ChestsWrapper = vantorel::ChestsWrapper;
    using ShopItemOrder = vantorel::ShopItemOrder;
    using ShopProduct = vantorel::ShopProduct;

    /// Raised by every write of a saved value, also of the same value.
    template <class T>
    using ChangeEvent = Event<const T&>&;

    /// Raised each frame with the time that is left.
    using CountdownEvent = Event<TimeSpan>;

    static inline Ref<TemporaryStorage> I;

    /// Loads the collection, the timers and the season; it runs by itself at the login. Saved values work before it.
    void Init();
    bool IsInitialized() const { return initialized; }

    /// Deletes every preference, other systems' too. What is in memory stays until the next launch.
    void Reset() { SaveFile::I->DeleteAll(); }

    std::optional<DateTime> LoadDateTime(std::string_view key) const { return SaveFile::I->GetDate(key); }

    // ---- Settings and profile

    Saved<bool> Music{"music", true};
    Saved<bool> Sounds{"sounds", true};
    Saved<bool> Vibrations{"vibrations", true};
    Saved<bool> Notifications{"notifications", true};
    Saved<std::string> Name{"name", "guest"};
    Saved<int> NameChanges{"name_changes"};

    /// Launches, this one included.
    Saved<int> Sessions{"sessions"};
    Saved<bool> RateUsPending{"rate_us_pending"};
    Saved<bool> RateUsAccepted{"rate_us_accepted"};

    ChangeEvent<bool> MusicSettingChanged = Music.Changed;
    ChangeEvent<bool> SoundsSettingChanged = Sounds.Changed;
    ChangeEvent<bool> VibrationSettingChanged = Vibrations.Changed;
    ChangeEvent<bool> NotificationsSettingChanged = Notifications.Changed;
    ChangeEvent<std::string> NameChanged = Name.Changed;

    // ---- Balances. They can go below zero: whoever spends checks the price first.

    void AddCoins(int amount) { Coins += amount; }

    Saved<int> Coins{"coins", INITIAL_COINS};
    Saved<int> Keys{"keys"};
    Saved<int> Trophies{"trophies"};
    Saved<int> Gems{"gems"};
    Saved<int> Crowns{"pass_crowns"};

    ChangeEvent<int> CoinsChanged = Coins.Changed;
    ChangeEvent<int> KeysChanged = Keys.Changed;
    ChangeEvent<int> TrophiesChanged = Trophies.Changed;
    ChangeEvent<int> GemsChanged = Gems.Changed;

    // ---- Shop

    /// Whether the open shop lists a product whose tile is `height` high.
    ShopProduct::Visibility ShowOffer(int index, float height) const;

    /// The special offers are switched off, whatever is saved.
    bool ShowSpecialOffers() const { return false; }
    void SetShowSpecialOffers(bool value);

    /// The places in shopProducts of the daily deal and of the pass.
    static constexpr int DEAL_PRODUCT = 0;
    static constexpr int PASS_PRODUCT = 1;
    std::vector<ShopProduct> shopProducts;
    std::optional<DateTime> dealEndTime;

    /// Which look the daily deal has.
    Saved<int> CurrentDeal{"deal"};
    Saved<bool> MicroOfferPurchased{"micro_offer_purchased"};
    Saved<bool> WelcomeOfferPurchased{"welcome_offer_purchased"};
    Saved<bool> PurchaseMade{"purchase_made"};

    ChangeEvent<int> DealChanged = CurrentDeal.Changed;
    ChangeEvent<bool> OnMicroOfferPurchased = MicroOfferPurchased.Changed;
    CountdownEvent DealCountdownChanged;

    // ---- Season pass

    /// Whether a row's reward has been claimed.
    bool GetPassItem(int level, bool isExclusive) const;
    void SetPassItem(int level, bool isExclusive, bool claimed);

    /// Whether reaching a row has been reported.
    bool GetPassItemUnlocked(int level) const;
    void SetPassItemUnlocked(int level, bool unlocked);

    /// Silently claims what the crowns have reached, and records it as claimed.
    void ClaimAllPassItems();
    void ResetPass();

    /// Moves each season's end to the next time its day comes round.
    void UpdatePassesYear();

    bool IsPassUnlockHat(std::string_view name) const;
    bool IsCurrentPassUnlockHat(std::string_view name) const { return name == CurrenPassUnlockHat(); }
    std::string CurrenPassUnlockHat() const;

    /// Gives the hat of the season's pack: this month's, or that of its last month if the season is over.
    void GiveSeasonHat();

    /// Chosen by Init, and the same for the whole run.
    PassSO* CurrentPass = nullptr;
    Saved<bool> PassUnlocked{"pass_unlocked"};
    Saved<bool> PassPurchased{"pass_purchased"};
    Saved<bool> PassPackClaimed{"pass_pack_claimed"};

    /// The season that a developer wants at the next launch.
    Saved<std::string> PendingPassDebug{"pass_debug"};

    ChangeEvent<bool> OnPassUnlocked = PassUnlocked.Changed;
    ChangeEvent<bool> OnPassPurchased = PassPurchased.Changed;
    ChangeEvent<bool> OnPassPackClaimed = PassPackClaimed.Changed;

    /// Goes on below zero once the season is over.
    CountdownEvent PassCountdownChanged;

    // ---- Chest slots. Their timers follow the device's clock; all others follow the game's.

    /// A copy: changes count once they are set again.
    ChestsWrapper PendingChests();
    void SetPendingChests(const ChestsWrapper& wrapper);
    bool IsChestPending();

    /// These give a slot, or -1 when there is none.
    int AddChest(Enums::Rarity rarity);
    int GetFreeChestIndex();
    int GetLastChestIndex();

    void StartChestUnlock(int chestIndex);
    bool CanClaimChest(int chestIndex);

    /// Takes the chest out of its slot and shows its opening. `force` does so before its time.
    void ClaimChest(int chestIndex, bool force);

    /// The later chests move down, and their reminders with them.
    void RemoveChest(int indexToRemove);

    int GetChestSlotsByRarity(Enums::Rarity rarity) const;
    int GetOpenedChests(Enums::Rarity rarity) const;
    int TotalChestsOpened() const;
    void ChestOpened(Enums::Rarity rarity);

    Saved<int> ChestsSinceNewClub{"chests_opened"};

    Event<> ChestChanged;

    /// Each frame for each started timer: the time left, the slot and its chest.
    Event<TimeSpan, int, const ChestSimple&> ChestCountdownChanged;

    // ---- Weekly events

    const Reward& GetGemsMadnessReward(int index) const;

    /// The reward `ahead` steps after the next one to claim.
    const Reward& GetGoldenTreasureReward(int ahead) const;

    /// The golden treasure is switched off, whatever is saved.
    bool GoldenTreasureUnlocked() const { return false; }
    void SetGoldenTreasureUnlocked(bool value);

    std::optional<DateTime> nextGemsMadnessReset;
    std::optional<DateTime> nextGoldenTreasureReset;
    Saved<bool> GemsMadnessUnlocked{"gems_unlocked"};
    Saved<bool> GemsMadnessRewardsOverride{"gems_override", true};

    /// Steps of the ladder claimed this week.
    Saved<int> GemsLevel{"gems_level"};
    Saved<int> GemsChestsClaimed{"gems_chests_claimed"};
    Saved<bool> GemsFirstGamePlayed{"gems_played"};
    Saved<bool> LostGemsClaimed{"lost_gems_claimed"};
    Saved<int> GoldenTreasureCounter{"golden_treasure_counter"};

    Event<> GemsReset;
    CountdownEvent GemsCountdownChanged;
    CountdownEvent GoldenTreasureCountdownChanged;

    // ---- Boosters

    /// These start the booster, or extend it if it runs.
    void AddElementWishMinutes(int minutes);
    void AddRewardBoosterMinutes(int minutes);

    /// The saved end, or now if that has passed.
    DateTime LoadElementWishEndTime() const;
    DateTime LoadRewardBoosterEndTime() const;

    /// Set while the booster runs.
    std::optional<DateTime> elementWishEndTime;
    std::optional<DateTime> rewardBoosterEndTime;
    Saved<bool> ElementWishUnlocked{"wish_unlocked"};

    Event<> ElementWishChanged;
    Event<> ElementWishReset;
    CountdownEvent ElementWishCountdownChanged;

    /// With whether it runs.
    Event<bool> RewardBoosterChanged;
    CountdownEvent RewardBoosterCountdownChanged;

    // ---- Reminders

    static Enums::Notifications GetChestNotificationId(int chestIndex);
    void ScheduleChestNotification(int chestIndex);
    void SchedulePassNotification();
    void ScheduleGemsMadnessNotification();
    void ScheduleGoldenTreasureNotification();
    void ScheduleLapsedNotifications();

    // ---- Equipment

    /// Empty for avatars and emotes, which have lists of their own.
    const std::vector<Customization*>& CustomizationsOf(Enums::Customization kind) const;
    std::vector<Club*> Clubs() const;

    /// The index of the selected item.
    int GetCustomization(Enums::Customization kind) const;
    void SetCustomization(Enums::Customization kind, int index);

    /// The selected item for an index below 0, and the first for one beyond the list. Null if it is no T.
    template <class T>
    T* GetCustomization(Enums::Customization kind, int index) const {
        return dynamic_cast<T*>(CustomizationAt(kind, index));
    }

    /// Empty for an unknown name.
    std::string GetCustomizationIcon(std::string_view name) const;

    /// An emote, avatar or Limited item is then owned; any other item can then be collected.
    void UnlockCustomization(std::string_view name);

    /// Keeps one ball, and one trail or hole effect, of each rarity there to be collected.
    void AutoUnlockCustomizations();

    /// Pays for a club's next level and saves it. False, and nothing is charged, when that isn't possible. The club
    /// shows its new level from Club::Upgrade_LevelOnly on.
    bool BuyClubUpgrade(Club& club);

    Saved<bool> ClubUpgradeExplained{"club_upgrade_explained"};

    /// With the index that is now selected.
    Event<Enums::Customization, int> CustomizationChanged;

    // ---- Emotes and avatars. An index is clamped into the list; an unknown name gives null, an unknown entry -1.

    Emote* GetEmote(int index) const;
    Emote* GetEmote(std::string_view name) const;
    int GetEmote(const Emote* emote) const;
    Emote* GetSelectedEmote(int slot) const;
    void SetEmote(int slot, const Emote* emote);
    void UnlockEmote(std::string_view name);

    Avatar* GetAvatar(int index) const;
    Avatar* GetAvatar(std::string_view name) const;
    int GetAvatar(const Avatar* avatar) const;
    int GetSelectedAvatarIndex() const { return selectedAvatar; }
    Avatar* GetSelectedAvatar() const { return GetAvatar(GetSelectedAvatarIndex()); }
    void SetAvatar(int index);
    void SetAvatar(const Avatar* avatar) { SetAvatar(GetAvatar(avatar)); }
    void UnlockAvatar(std::string_view name);

    Saved<bool> EmotesUnlocked{"emotes_unlocked"};

    ChangeEvent<bool> OnEmotesUnlocked = EmotesUnlocked.Changed;
    Event<Emote&> OnEmoteUnlocked;
    Event<Avatar&> OnAvatarUnlocked;
    Event<> AvatarChanged;

    // ---- Power-ups

    int GetPowerupCount(Enums::Powerup powerup) const;

    /// A negative count uses some up; a positive one also unlocks the power-up.
    void AddPowerup(Enums::Powerup powerup, int count);
    bool IsPowerupUnlocked(Enums::Powerup powerup) const;
    void SetPowerupUnlocked(Enums::Powerup powerup);
    bool IsPowerupExplained(Enums::Powerup powerup) const;
    void SetPowerupExplained(Enums::Powerup powerup);

    // ---- Trophy road

    /// The ranks that the trophies reach: all of them, or only those that bring a level.
    int GetTrophyRoadRank(bool allLevels) const;
    int FirstClubUnlockRank() const;

    /// Once true it stays so for the run.
    bool FirstClubUnlocked();

    /// Opens the features that come with a number of trophies rather than with a claim.
    void CheckTrophyRoadBackgroundUnlock();

    // ---- Level machine

    /// The letters of the open worlds, in the order they were opened.
    std::string UnlockedElements() const { return unlockedElements; }
    bool IsElementUnlocked(char element) const;
    void UnlockElement(char element);
    char ElementWish() const;
    void SetElementWish(char element);

    void UnlockLevel(std::string_view name);
    void ToggleLevelUnocked(Level* level, bool unlocked);

    /// Draws the next match's courses; a silent draw changes nothing. A run's first real one repeats the last run's.
    MatchLevels GenerateLevels(bool silent, int wishChanceMultiplier);

    /// Sets AutoselectClub.
    void GetClubForAutoselect();

    /// For developers: draws three worlds, as numbers from 0, into `elements`.
    void GenerateElementsTest(int wish, int chance, int multiplier);

    /// All null until the first draw.
    MatchLevels GeneratedLevels{};
    Club* AutoselectClub = nullptr;
    std::array<int, 3> elements{};

    /// Since the wish was last set.
    Saved<int> MatchesPlayed{"wish_games_played"};
    Saved<bool> Autoselect{"autoselect"};
    Saved<bool> AutoselectExplained{"autoselect_explained"};

    Event<> OnElementUnlocked;
    Event<> LevelsGenerated;

private:
    void Create() override;
    void Start() override;
    void Update() override;

    // Shop
    void InitShop();
    void StartDeal();
    void UpdateDeal();

    // Season pass
    void InitSeason();
    PassSO* LoadSavedSeason(const PassSO* seasonOfToday);
    void RecordPassClaim(int rewardIndex);
    void UpdateSeason();

    // Chest slots
    std::optional<ChestSimple> ChestAt(int chestIndex);
    void UpdateChests();

    // Weekly events
    void InitWeeks();
    void EndGemsWeek();
    void UpdateGemsWeek();
    void UpdateGoldenTreasureWeek();

    // Boosters
    void InitBoosters();
    void UpdateBoosters();

    // Reminders
    void InitReminders();
    void RescheduleNotifications();
    void RescheduleChestNotifications();
    Routine SaveLastOpenTime();

    // Equipment
    void InitEquipment();
    void InitCustomization(Customization& item);
    void InitClub(Club& club);
    void SaveUnlockPoints(Customization& item);
    Customization* CustomizationAt(Enums::Customization kind, int index) const;

    void InitEmotesAndAvatars();

    // Level machine
    void InitLevels();
    ElementDraw MakeElementDraw(int wishChanceMultiplier) const;
    void SaveGeneratedLevels(MatchLevels levels);

    bool initialized = false;
    bool firstClubUnlocked = false;

    Saved<std::string> seasonName{"current_pass"};

    /// The year in which that season ends, since the same seasons come round every year.
    Saved<int> seasonYear{"current_pass_year"};
    Saved<std::optional<DateTime>> lastOpenTime{"last_open_time"};
    Saved<int> selectedAvatar{"selected_avatar"};
    Saved<std::string> unlockedElements{"unlocked_elements", "A"};
    Saved<std::string> wishedElement{"wish", "A"};

    /// The saved text that `decodedChests` stands for, so that it is only parsed when it changes.
    std::optional<std::string> decodedChestsText;
    ChestsWrapper decodedChests;
};

}  // namespace vantorel
