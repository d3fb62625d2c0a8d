#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"
#include "game/data/chests/ChestsWrapper.h"

namespace vantorel {

class CustomButton;
class Image;
class ProgressBar;
class SequencePlayer;
class TabBar;
class TournamentButton;
class UIBall;
class UIRewardGroup;

/// The menu's middle screen, where every match starts. It also owns the bar of tabs.
class HomeScreen final : public Component {
public:
    /// The main bar's screens.
    enum Screen { TROPHY_ROAD, EQUIPMENT, HOME, PROFILE, SETTINGS };

    static inline const std::vector<int> ALL_SCREENS{TROPHY_ROAD, EQUIPMENT, HOME, PROFILE, SETTINGS};
    static constexpr int maxButtonsInSideBar = 4;

    static inline Ref<HomeScreen> I;

    void Describe(Fields& fields) override;

    void SetAllowedScreens(std::vector<int> screens);

    /// Tells the player that what they tapped is not open to them.
    static void Refuse(const Object& tapped);

    /// Refreshes CanClaimTrophyRoadRank and what the Play button says.
    void UpdatePlayButton();

    /// Recounts the home tab's badge in a moment.
    void UpdateHomeNotifications();

    /// Starts a match on the courses that were drawn last.
    void StartGame();
    void LevelSelect();

    /// The menu ball follows the loading screen's while `tween` runs, and then drops to the grass.
    void SetupBall(UIBall& loadingBall, const Tween& tween);

    /// Puts it on the grass at once.
    void SetupBall();

    /// Flies rewards that have been credited to their places. `others` is -1, a power-up, or the magnet lesson's coins.
    void AnimateRewards(int gems, int crowns, int trophies, std::optional<Enums::Rarity> chest, int others);
    void UpdateGemsMadnessVisibility(bool showWindow);

    /// Follows GemsMadnessManager::OnProgressChanged, and claims each step of the ladder that the bar reaches.
    void UpdateGemsMadnessProgress(int currentGems, int targetGems, int phase);
    void UpdateGemsMadnessNotification();
    void UpdateGoldenTreasureNotification();

    /// A fly-in runs, and the menu takes no input.
    bool IsAnimatingRewards() const;

    /// Null when both side bars are full.
    TournamentButton* AddButtonToLeft() { return AddButtonToSideBar(true, false); }
    TournamentButton* AddButtonToRight() { return AddButtonToSideBar(false, false); }

    Ref<TabBar> mainBar;
    Ref<CustomButton> tourButton;
    Ref<CustomButton> passButton;

    /// A rank of the trophy road has been reached and waits to be claimed.
    bool CanClaimTrophyRoadRank = false;

    /// The menu ball has come to rest after the loading screen.
    bool MenuLoaded = false;

private:
    template <class T>
    using BySlot = std::array<Ref<T>, ChestsWrapper::SLOT_COUNT>;

    void Create() override;
    void Start() override;

    /// Opens the window behind a button, or else refuses the tap.
    template <class T>
    static T* Open(const CustomButton& button);

    void BindFeatureButtons();
    void BindDeveloperButtons();
    void ListenToPlayer();
    void ShowRewardBooster(bool active);
    void UpdateOnboardingState();
    int CountNotifications() const;
    TournamentButton* AddButtonToSideBar(bool left, bool retry);

    // The main bar
    void BindMainBar();
    void OnScrollStarted(int from);
    void OnScrollEnded(int to);

    // Play
    void OnPlayTapped();
    bool ExplainPowerup();

    // The chest slots
    void BindChestButtons();
    void UpdateChestsButtons(bool initial);
    void UpdateChestCountdown(TimeSpan timeLeft, int slot);
    void UpdateKeys();
    void OnChestTapped(int slot);

    // The menu ball
    void UpdateBallSprite();
    float BallRestingHeight() const;
    void UpdateBallShadow(float targetY);
    void DropBall();
    void OnBallLanded();

    // The rewards
    void AnimateGemsReward(int gems, std::function<void()> onFinished);
    void FlyRest(int crowns, int trophies, std::optional<Enums::Rarity> chest, int others);
    void FinishGemsPart();
    void ClaimReachedGemsLevels();
    void FlyTrophies(int trophies);
    void FlyChest();
    void FlyOthers(int others, bool areCoins);

    Ref<CustomButton> emotesButton;
    Ref<CustomButton> ballButton;
    Ref<CustomButton> addChestButton;
    Ref<CustomButton> rateUsButton;
    Ref<CustomButton> simulateNoInternetButton;
    Ref<CustomButton> claimAllPassItemsButton;
    Ref<CustomButton> gemsMadnessProgressObject;
    Ref<TournamentButton> gemsMadnessButton;
    Ref<TournamentButton> goldenTreasureButton;
    Ref<TournamentButton> dealButton;
    Ref<TournamentButton> sideBarButtonTemplate;
    BySlot<TournamentButton> openChestButtons;

    Ref<Object> leftSideBar;
    Ref<Object> rightSideBar;
    Ref<UIBall> ball;

    /// Anchored to the bottom of the ball's parent, where the ball touches the grass.
    Ref<Object> ballPivot;
    Ref<Image> ballShadow;

    /// The height above its resting place at which the ball casts no shadow.
    float ballShadowHeightThreshold = 600;
    Ref<Object> screenOverlay;
    Ref<Object> rewardBoosterIcon;
    Ref<Object> debugButtons;
    Ref<SequencePlayer> menuAnim;

    Ref<Object> passAnimatorTarget;
    Ref<Object> gemsAnimatorTarget;
    Ref<Object> coinsAnimatorTarget;
    BySlot<Object> chestAnimatorTargets;
    std::array<Sprite, Enums::rarityCount> chestSprites;
    std::array<Sprite, Enums::powerupCount> powerupSprites;
    Ref<ProgressBar> gemsMadnessProgressBar;
    Ref<UIRewardGroup> gemsMadnessReward;

    /// Left and right.
    std::array<int, 2> buttonsInSidebar{};
    bool gemsMadnessWindowOpened = false;

    /// What the fly-in does once the gems have arrived and every step they reach is claimed. It runs once.
    std::function<void()> gemsMadnessClaimingFinished;
    Tween ballDrop;
};

}  // namespace vantorel
