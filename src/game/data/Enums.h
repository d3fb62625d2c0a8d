#pragma once

/// The game's shared vocabulary. Saves and definitions hold these names and numbers, so neither may change.
namespace vantorel::Enums {

enum class Customization { Club, Ball, Trail, HoleEffect, Hat, Avatar, Emote };

/// Limited belongs to the season pass: no random draw reaches it.
enum class Rarity { Common, Uncommon, Rare, Epic, Legendary, Limited };

/// Ghost is what players know as the magnet.
enum class Powerup { Jump, Ghost, SuperAim };

enum class Booster { Ticket, Wish, Reward };

enum class Reward { Coins, Key, Chest, Powerup, Booster, Customization, Pack, Level };

/// A rarity shows in the colour of the same number.
enum class Color { Grey, Green, Blue, Purple, Yellow, Red, LightBrown };

enum class Notifications {
    Chest1Unlocked,
    Chest2Unlocked,
    Chest3Unlocked,
    Chest4Unlocked,
    TicketsRefilled,
    SeasonPassReset,
    GemsMadnessReset,
    GoldenTreasureReset,
    Lapsed8h,
    Lapsed16h,
    Lapsed32h,
    Lapsed7d,
    Lapsed14d
};

enum class Sounds {
    IntroLogo,
    IntroLoading,
    BallHitGrass1,
    BallHitGrass2,
    MenuWelcome,
    Click,
    ClickClose,
    ClickInfo,
    ClickLocked,
    ClickClaim,
    PassWelcome,
    PlayerLoaded,
    ClickGemsMadness,
    ClickGoldenTreasure,
    Upgrade,
    ClaimChest,
    SlotMachine,
    SlotMachineSpinTick,
    SlotMachineSpinEnd,
    SlotMachineSuccess,
    OpenWithKey,
    ChestItemUnlocked,
    ChestClubUnlocked,
    ChestNextItem,
    ChestOpening,
    ChestPassDrop,
    ChestScreenOpen,
    ChestScreenClose,
    ChestHomeAdded,
    TrophyRoadProgress,
    TrophyRoadUnlock,
    TrophyRoadNewRank,
    LevelUpStart,
    LevelUpProgress,
    LevelUpEnd,
    AddTrophies
};

enum class IngameSounds {
    ClubHit,
    BoundryHit,
    HoleBounce,
    HoleFanfare,
    GroundHit,
    Countdown,
    Ready,
    Go,
    Gem,
    Boosted,
    Timeout,
    ClubOVPHit,
    AimActivate,
    AimShoot,
    JumpActivate,
    JumpShoot,
    MagnetActivate,
    MagnetShoot,
    GemMagnet,
    SandShoot,
    SandLand,
    RiverEnv,
    RiverLand,
    RiverSwim,
    Metal,
    Rock,
    Wood,
    Welcome,
    WellDone,
    GeyserBall
};

enum class Praises { Amazing, Excellent, Good, Great, Incredible, Nice, Nice2 };

enum class SoundsRandom { BallHitGrass };

enum class Music { Loading, Menu, Pass, Game };

inline constexpr int rarityCount = 6;
inline constexpr int powerupCount = 3;
inline constexpr int elementCount = 5;

}  // namespace vantorel::Enums
