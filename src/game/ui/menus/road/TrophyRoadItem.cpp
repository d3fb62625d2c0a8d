/*
 * Fills and drives one card of the trophy road, which is either a reward card with a claim button
 * or a level card with a stack of course cards. Create wires the taps, Init binds a Reward and
 * fills the card, and SetState then draws a state. Init has to come before SetState, since
 * claiming reads reward and a level card's look reads element. Claim is reached by a tap on a
 * reward card, or from SetState itself on a level card. The stateSet flag separates the first
 * drawing, which plays no unlocking animation, from later changes.
 */
#include "game/ui/menus/road/TrophyRoadItem.h"

#include "engine/animation/Rig.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIBooster.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

constexpr int HINT_NOT_REACHED = 7;
constexpr int HINT_CLAIMED = 8;
constexpr int HINT_AVATAR = 10;
constexpr int HINT_EMOTE = 11;
constexpr int HINT_COINS = 12;
constexpr int HINT_KEYS = 13;
// Counted from zero, so this is the third comma-separated field of the text that Claim reads.
constexpr std::size_t FIELD_GEMS_MADNESS = 2;
// The step of RotateCards whose card lands in slot 0, the front. It fits a stack of three: 3 - 1 -
// 2 = 0.
constexpr int FRONT_CARD_SLOT = 2;
// Indexed by the value of Enums::Booster, so the order has to follow that enum; at() throws for a
// value past the end.
constexpr std::array<const char*, 3> BOOSTER_ICONS{"booster_ticket", "booster_wish", "booster_reward"};

// Sprites of a card by its look.
constexpr std::size_t BACKGROUND_PLAIN = 0;
constexpr std::size_t BACKGROUND_BRIGHT = 1;
constexpr std::size_t FOREGROUND_PLAIN = 2;
// Needs a foregrounds list of at least five sprites; with fewer, SpriteAt gives an empty one.
constexpr std::size_t FOREGROUND_GOLD = 4;

// On an unknown id the caller gets nullopt and skips just the part that depends on it; the icon
// and the title are still set.
template <class Enum>
std::optional<Enum> ParseIdOf(const Reward::Content& entry) {
    const auto value = ParseEnum<Enum>(entry.rewardID);
    if (!value) {
        Log::Error("A trophy-road card names the unknown {} \"{}\"", EnumName(entry.reward), entry.rewardID);
    }
    return value;
}

// Serves references to components, which reach their object through GetObject. For a Ref<Object>
// the overload below wins, because a non-template is preferred when both match equally well.
void SetShown(const auto& part, bool shown) {
    if (part) {
        part->GetObject().SetActive(shown);
    }
}

void SetShown(const Ref<Object>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

bool IsShown(const auto& part) {
    return part && part->GetObject().IsActive();
}

bool IsShown(const Ref<Object>& part) {
    return part && part->IsActive();
}

Sprite SpriteAt(const std::vector<Sprite>& sprites, std::size_t index) {
    return index < sprites.size() ? sprites[index] : Sprite{};
}

}  // namespace

REGISTER_COMPONENT(TrophyRoadItem);

// None of the fields is Required, since a reward card and a level card use different parts.
// SetShown passes over a null one.
void TrophyRoadItem::Describe(Fields& fields) {
    fields.Add("background", background);
    fields.Add("foreground", foreground);
    fields.Add("foregroundFlash", foregroundFlash);
    fields.Add("backgrounds", backgrounds);
    fields.Add("foregrounds", foregrounds);
    fields.Add("title", title);
    fields.Add("subTitle", subTitle);
    fields.Add("flashAnim", flashAnim);
    fields.Add("unlockingAnimation", unlockingAnimation);
    fields.Add("hintTrigger", hintTrigger);
    fields.Add("itemHints", itemHints);
    fields.Add("notification", notification);
    fields.Add("overlay", overlay);
    fields.Add("checkmark", checkmark);
    fields.Add("crown", crown);
    fields.Add("chest", chest);
    fields.Add("powerup", powerup);
    fields.Add("booster", booster);
    fields.Add("coinsIcon", coinsIcon);
    fields.Add("keyIcon", keyIcon);
    fields.Add("avatarIcon", avatarIcon);
    fields.Add("emoteIcon", emoteIcon);
    fields.Add("emoteButton", emoteButton);
    fields.Add("miniatures", miniatures);
    fields.Add("itemMiniature", itemMiniature);
    fields.Add("emoteIconMiniature", emoteIconMiniature);
    fields.Add("uiPowerupMinature", uiPowerupMinature);
    fields.Add("keyMinuature", keyMinuature);
    fields.Add("coinsMiniature", coinsMiniature);
    fields.Add("lockedLevel", lockedLevel);
    fields.Add("unlockedLevel", unlockedLevel);
    fields.Add("unlockedBackground", unlockedBackground);
    fields.Add("levelsUnlockedText", levelsUnlockedText);
    fields.Add("cardRotateButton", cardRotateButton);
    fields.Add("levelCards", levelCards);
    fields.Add("cardImages", cardImages);
    fields.Add("cardAnimationSpeed", cardAnimationSpeed);
    fields.Add("colorsByElement", colorsByElement);
}

// A reward card gets its claim and emote taps and returns. A level card never gets a claimButton
// here, which is what makes UpdateClaimButton do nothing for it.
void TrophyRoadItem::Create() {
    if (!IsLevelCard()) {
        claimButton = object->Get<CustomButton>();
        if (claimButton) {
            claimButton->OnTap.Subscribe(this, &TrophyRoadItem::Tapped);
        }
        if (emoteButton) {
            emoteButton->OnTap.Subscribe(this, [this] { ShowEmote(true); });
        }
        return;
    }
    if (cardRotateButton) {
        cardRotateButton->OnTap.Subscribe(this, &TrophyRoadItem::RotateCards);
    }
    // The parts are found by their place in the hierarchy, so reordering a card's children in the
    // scene breaks this. Child 0 is the frame, with the picture inside it; child 1 holds title,
    // subtitle, divider and element icon, in that order.
    for (const Ref<Object>& card : levelCards) {
        CourseCard& course = courseCards.emplace_back();
        course.card = card;
        // Recorded before any rotation. RotateCards uses these as the fixed places between which
        // the cards travel.
        course.restPosition = card->position;
        course.frame = card->Child(0).Get<Image>();
        course.picture = card->Child(0).Child(0).Get<Image>();
        course.title = card->Child(1).Child(0).Get<Label>();
        course.subtitle = card->Child(1).Child(1).Get<Label>();
        course.divider = card->Child(1).Child(2).Get<Image>();
        course.elementIcon = card->Child(1).Child(3).Get<Image>();
    }
    // Slot 0 gives the size of the front card and slot 1 that of all the others.
    if (levelCards.size() > 1) {
        largeCardScale = levelCards[0]->scale.x;
        smallCardScale = levelCards[1]->scale.x;
    }
}

void TrophyRoadItem::Start() {
    TemporaryStorage& player = *TemporaryStorage::I;
    player.OnPassUnlocked.Subscribe(this, [this](bool) { UpdateClaimButton(); });
    player.OnPassPurchased.Subscribe(this, [this](bool) { PassPurchased(); });
}

// ---- Filling the card

void TrophyRoadItem::Init(const Reward& value, std::function<void()> claimed, int rank) {
    // Only the address is kept, so the Reward has to outlive the card's use of it.
    reward = &value;
    onClaimed = std::move(claimed);
    // A negative rank means a reward card. Create and SetState choose by IsLevelCard instead, so
    // the rank passed in has to agree with it.
    if (rank < 0) {
        InitRewardCard();
    } else {
        InitLevelCard(rank);
    }
}

// Hides all the icons first and lets ShowRewardKind turn on the one that fits, so a second Init
// leaves no earlier icon in view.
void TrophyRoadItem::InitRewardCard() {
    SetShown(chest, false);
    SetShown(powerup, false);
    SetShown(booster, false);
    SetShown(coinsIcon, false);
    SetShown(keyIcon, false);
    SetShown(avatarIcon, false);
    SetShown(emoteIcon, false);
    SetShown(miniatures, false);
    SetShown(crown, IsExclusive());
    if (!IsExclusive()) {
        SetShown(subTitle, false);
    }
    // SetRewardState decides by this pointer whether to show emoteButton, so it must not survive
    // from an earlier reward.
    emote = nullptr;
    if (reward->content.empty()) {
        Log::Error("Trophy-road reward {} has nothing in it", reward->index);
        return;
    }
    // The first entry alone decides icon, title and hints, however many the reward holds.
    ShowRewardKind(reward->content.front());
    for (const Ref<HintTrigger>& hint : itemHints) {
        if (hint) {
            SetItemHint(*hint, reward->content.front());
        }
    }
    // The miniatures follow whichever icon ShowRewardKind switched on, so these calls have to come
    // after it. Boosters and avatars share itemMiniature.
    ShowMiniature(uiPowerupMinature ? &uiPowerupMinature->GetObject() : nullptr, IsShown(powerup));
    ShowMiniature(itemMiniature ? &itemMiniature->GetObject() : nullptr, IsShown(booster) || IsShown(avatarIcon));
    ShowMiniature(coinsMiniature.Get(), IsShown(coinsIcon));
    ShowMiniature(keyMinuature.Get(), IsShown(keyIcon));
    ShowMiniature(emoteIconMiniature ? &emoteIconMiniature->GetObject() : nullptr, IsShown(emoteIcon));
}

void TrophyRoadItem::SetItemHint(HintTrigger& hint, const Reward::Content& entry) {
    switch (entry.reward) {
    case Enums::Reward::Coins:
        hint.SetHint(HINT_COINS);
        break;
    case Enums::Reward::Key:
        hint.SetHint(HINT_KEYS);
        break;
    case Enums::Reward::Chest:
        // Its bubble lists what the chest holds.
        hint.SetHint(entry);
        break;
    case Enums::Reward::Powerup:
        // ShowRewardKind has already logged an unknown id for this same entry, so the empty result
        // is passed on without another message.
        hint.SetHint(Helper::GetPowerupHint(ParseEnum<Enums::Powerup>(entry.rewardID)));
        break;
    case Enums::Reward::Booster:
        hint.SetHint(ParseEnum<Enums::Booster>(entry.rewardID));
        break;
    case Enums::Reward::Customization:
        // The id alone tells the two kinds apart: with "avatar" in it, it is an avatar, and
        // anything else is taken for an emote. ShowRewardKind makes the same test, and the two
        // have to stay alike.
        hint.SetHint(entry.rewardID.find("avatar") != std::string::npos ? HINT_AVATAR : HINT_EMOTE);
        break;
    case Enums::Reward::Pack:
    case Enums::Reward::Level:
        hint.SetHint(0);
        break;
    }
}

void TrophyRoadItem::ShowMiniature(Object* miniature, bool shown) {
    if (miniature) {
        miniature->SetActive(shown);
    }
}

void TrophyRoadItem::ShowRewardKind(const Reward::Content& entry) {
    switch (entry.reward) {
    case Enums::Reward::Coins:
        SetShown(coinsIcon, true);
        Helper::Translate(title, "Coins", Helper::FormatNumber(entry.amount) + " ");
        break;
    case Enums::Reward::Key:
        SetShown(keyIcon, true);
        Helper::Translate(title, "LostKey");
        break;
    case Enums::Reward::Chest:
        SetShown(chest, true);
        if (const auto rarity = ParseIdOf<Enums::Rarity>(entry)) {
            chest->SetRarity(*rarity);
        }
        Helper::Translate(title, entry.rewardID + "Chest");
        break;
    case Enums::Reward::Powerup:
        SetShown(powerup, true);
        if (const auto kind = ParseIdOf<Enums::Powerup>(entry)) {
            // The large icon and its miniature get the same kind and count.
            for (UIPowerup* shown : {powerup.Get(), uiPowerupMinature.Get()}) {
                if (shown) {
                    shown->SetIcon(*kind);
                    shown->SetColor(Enums::Color::Grey);
                    shown->SetCount(entry.amount);
                }
            }
        }
        Helper::Translate(title, entry.rewardID + "Powerup");
        break;
    case Enums::Reward::Booster:
        SetShown(booster, true);
        if (const auto kind = ParseIdOf<Enums::Booster>(entry); kind && booster->Get<UIBooster>()) {
            booster->Get<UIBooster>()->Init(*kind, entry.amount);
            if (itemMiniature) {
                itemMiniature->sprite = Sprite::Named(BOOSTER_ICONS.at(static_cast<std::size_t>(*kind)));
            }
        }
        Helper::Translate(title, entry.rewardID + "Booster");
        break;
    case Enums::Reward::Customization:
        if (entry.rewardID.find("avatar") != std::string::npos) {
            SetShown(avatarIcon, true);
            const Avatar* avatar = TemporaryStorage::I->GetAvatar(entry.rewardID);
            const Sprite picture = avatar ? Sprite::Named(avatar->sprite) : Sprite{};
            avatarIcon->sprite = picture;
            if (itemMiniature) {
                itemMiniature->sprite = picture;
            }
            Helper::Translate(title, "NewAvatar");
        } else {
            SetShown(emoteIcon, true);
            // Has to be set before ShowEmote, which returns at once while emote is null.
            emote = TemporaryStorage::I->GetEmote(entry.rewardID);
            Helper::Translate(title, "NewEmote");
            ShowEmote(false);
        }
        break;
    case Enums::Reward::Pack:
    case Enums::Reward::Level:
        break;
    }
}

void TrophyRoadItem::InitLevelCard(int rank) {
    element = reward->GetElementFromLevel();
    // The letter becomes an index counted from 'A', so 'C' gives 2. colorsByElement.at throws past
    // its end, while cardImages is checked first and a frame without an image keeps its sprite.
    const auto world = static_cast<std::size_t>(element - 'A');
    std::vector<const Level*> courses;
    for (const Reward::Content& entry : reward->content) {
        if (entry.reward != Enums::Reward::Level) {
            continue;
        }
        const auto& levels = Catalogue::I->allLevels;
        const auto found = std::ranges::find(levels, entry.rewardID, [](const Level* level) { return level->name; });
        // An unknown course is left out and the later ones move up. With three entries and the
        // second unknown, slots 0 and 1 are filled, the third card is hidden and levelCount is 2.
        if (found == levels.end()) {
            Log::Error("Trophy-road reward {} names the unknown course \"{}\"", reward->index, entry.rewardID);
            continue;
        }
        courses.push_back(*found);
    }
    levelCount = static_cast<int>(courses.size());
    currentLevel = 0;
    // Ranks count from 0 in code and from 1 on the card: rank 4 is shown as 5.
    Helper::Translate(title, "Rank", {}, " " + std::to_string(rank + 1));
    const Color worldColor = Helper::I->GetColor(colorsByElement.at(world));
    for (std::size_t slot = 0; slot < courseCards.size(); ++slot) {
        CourseCard& course = courseCards[slot];
        // RotateCards may have left the cards in other places and sizes. Each goes back to its
        // own, with slot 0 large, to agree with currentLevel being 0.
        course.card->position = course.restPosition;
        course.card->scale = Vec3(slot == 0 ? largeCardScale : smallCardScale);
        course.card->SetActive(slot < courses.size());
        if (slot >= courses.size()) {
            continue;
        }
        if (course.frame && world < cardImages.size()) {
            course.frame->sprite = cardImages[world];
        }
        course.picture->sprite = Helper::I->GetLevelPicture(*courses[slot]);
        course.divider->color = worldColor;
        course.elementIcon->sprite = Helper::I->GetElementIcon(element);
        course.title->color = worldColor;
        Helper::SetText(course.title.Get(), ToUpper(Helper::Translate(courses[slot]->translationID)));
        Helper::Translate(course.subtitle, std::string("Levels") + element);
    }
    // The front card is the last child, so that it is drawn over the others.
    if (!courseCards.empty()) {
        courseCards.front().card->SetSiblingIndex(courseCards.front().card->Parent()->ChildCount());
    }
}

// When played, the animation's completion calls this again with false, which brings back the still
// preview frame.
void TrophyRoadItem::ShowEmote(bool play) {
    if (!emote || !emoteIcon) {
        return;
    }
    emoteIcon->Load(emote->FigureAddress());
    if (!play) {
        emoteIcon->Freeze(emote->animation, emote->previewFrameTime);
        return;
    }
    emoteIcon->Play(emote->animation).OnComplete(this, [this] { ShowEmote(false); });
}

// ---- States

void TrophyRoadItem::SetState(States value, bool noAutoClaim) {
    state = value;
    if (IsLevelCard()) {
        // A level card has no claim button, so reaching it claims it at once. Claim calls SetState
        // again with Claimed, which draws the card and sets stateSet; the return keeps that
        // drawing from being repeated. With noAutoClaim the card is drawn as not yet claimed.
        if (state == States::CanClaim && !noAutoClaim) {
            Claim();
            // Comes after Claim, because SetLevelState resets this animation on the way.
            if (flashAnim) {
                flashAnim->Play(0);
            }
            return;
        }
        SetLevelState();
    } else {
        SetRewardState();
    }
    // Set only after the drawing, so that the first one can still tell that it is the first.
    stateSet = true;
}

void TrophyRoadItem::SetRewardState() {
    // LockedExclusive shares the gold foreground and yellow text with CanClaim. The background
    // follows another rule, being bright on an exclusive card in every state: once claimed, such a
    // card has the bright background with the plain foreground and blue text.
    const bool bright = state == States::CanClaim || state == States::LockedExclusive;
    const bool passPurchased = TemporaryStorage::I->PassPurchased;
    if (background) {
        background->sprite =
            SpriteAt(backgrounds, state == States::CanClaim || IsExclusive() ? BACKGROUND_BRIGHT : BACKGROUND_PLAIN);
    }
    if (foreground) {
        foreground->sprite = SpriteAt(foregrounds, bright ? FOREGROUND_GOLD : FOREGROUND_PLAIN);
    }
    const Enums::Color tone = bright ? Enums::Color::Yellow : Enums::Color::Blue;
    if (title) {
        title->style = Helper::I->GetFontMaterial(tone);
    }
    if (subTitle) {
        subTitle->color = Helper::I->GetColor(tone);
    }
    SetShown(overlay, state == States::Claimed);
    SetShown(checkmark, state == States::Claimed);
    if (hintTrigger) {
        switch (state) {
        case States::Locked:
            hintTrigger->SetHint(HINT_NOT_REACHED);
            // On an exclusive card without the pass the hint stays out of the way, since a tap
            // there may open the pass offer through claimButton.
            hintTrigger->SetInteractive(!IsExclusive() || passPurchased);
            break;
        case States::LockedExclusive:
            hintTrigger->SetHint(HINT_NOT_REACHED);
            hintTrigger->SetInteractive(passPurchased);
            break;
        case States::CanClaim:
            hintTrigger->SetInteractive(false);
            break;
        case States::Claimed:
            hintTrigger->SetHint(HINT_CLAIMED);
            hintTrigger->SetInteractive(true);
            break;
        }
    }
    // Plays when a card already on show becomes claimable, not when it is first drawn that way.
    if (state == States::CanClaim && stateSet && unlockingAnimation) {
        unlockingAnimation->Play(0);
    }
    SetShown(notification, state == States::CanClaim);
    // Over a card to claim, a tap claims rather than plays the emote.
    SetShown(emoteButton, emote && state != States::CanClaim);
    // The item's tooltip gives way to the claim. Its button is the trigger's parent.
    for (const Ref<HintTrigger>& hint : itemHints) {
        if (hint) {
            hint->SetInteractive(state != States::CanClaim);
            hint->SetBubble(state != States::CanClaim);
            hint->GetObject().Parent()->SetActive(state != States::CanClaim);
        }
    }
    if (foregroundFlash) {
        if (flashAnim && state == States::CanClaim) {
            flashAnim->Play(0);
        } else if (flashAnim) {
            flashAnim->Reset();
        }
        // Copied after the foreground has received its new sprite, so that the flash matches it.
        foregroundFlash->sprite = foreground ? foreground->sprite : Sprite{};
    }
    UpdateClaimButton();
}

void TrophyRoadItem::SetLevelState() {
    const bool claimed = state == States::Claimed;
    const auto world = static_cast<std::size_t>(element - 'A');
    const TextStyle look = Helper::I->GetFontMaterial(claimed ? colorsByElement.at(world) : Enums::Color::Blue);
    for (Label* text : {levelsUnlockedText.Get(), title.Get()}) {
        if (text) {
            text->style = look;
        }
    }
    SetShown(lockedLevel, !claimed);
    // The first drawing puts the final look straight into background. A later claim leaves
    // background alone and shows unlockedBackground with the element's sprite, along with the
    // unlocking animation.
    if (!stateSet) {
        SetShown(unlockedBackground, false);
        if (background) {
            background->sprite = Helper::I->GetElementBackground(claimed ? std::optional(element) : std::nullopt);
        }
        SetShown(unlockedLevel, claimed);
    } else if (claimed) {
        SetShown(unlockedBackground, true);
        SetShown(unlockedLevel, true);
        if (unlockedBackground) {
            unlockedBackground->sprite = Helper::I->GetElementBackground(element);
        }
        if (unlockingAnimation) {
            unlockingAnimation->Play(0);
        }
    }
    if (foregroundFlash && foreground) {
        if (flashAnim) {
            flashAnim->Reset();
        }
        foregroundFlash->sprite = foreground->sprite;
    }
}

// ---- Claiming

void TrophyRoadItem::UpdateClaimButton() {
    // Pass events are subscribed to in Start and may arrive before Init has bound a reward.
    if (!claimButton || !reward) {
        return;
    }
    const TemporaryStorage& player = *TemporaryStorage::I;
    // An exclusive card stays tappable in any state while the pass is unlocked but not bought, so
    // that the tap can offer it.
    const bool offersPass = IsExclusive() && player.PassUnlocked && !player.PassPurchased;
    claimButton->SetInteractable(offersPass || state == States::CanClaim);
}

void TrophyRoadItem::Tapped() {
    if (state == States::CanClaim) {
        Claim();
    } else {
        // The button is interactable only to claim or to offer the pass, so a tap in any state but
        // CanClaim is the offer.
        Host::I->OpenPassPurchaseWindow();
    }
}

void TrophyRoadItem::PassPurchased() {
    // No trophies are compared here, so LockedExclusive must be given only to a reward that the
    // pass alone holds back. An exclusive card that is merely Locked stays so.
    if (state == States::LockedExclusive) {
        SetState(States::CanClaim);
    }
    // Needed for cards whose state did not change: they have to stop offering the pass.
    UpdateClaimButton();
}

void TrophyRoadItem::Claim() {
    const Reward& claimed = *reward;
    // The state changes before the reward is given, so that a call coming back to this card
    // meanwhile finds it Claimed and not claimable.
    SetState(States::Claimed);
    claimed.Claim({}, false);
    TemporaryStorage& player = *TemporaryStorage::I;
    const std::string_view mark = RoadProgress::SpecialField(claimed.specialChestContentFunction, FIELD_GEMS_MADNESS);
    // The flag is tested and set before the onboarding call, so a later marked reward does not
    // start it again.
    if (!player.GemsMadnessUnlocked && mark == "X") {
        player.GemsMadnessUnlocked = true;
        OnboardingController::I->GemsMadnessUnlocked();
    }
    if (onClaimed) {
        // Called after the reward is given, so the listener sees the player's data with the claim
        // in it.
        onClaimed();
    }
    HomeScreen::I->UpdatePlayButton();
    if (miniatures) {
        Helper::PlayMiniatureFX(*miniatures, static_cast<bool>(emote));
    }
}

// ---- The course cards of a level card

void TrophyRoadItem::RotateCards() {
    // Turns the stack by one card. From currentLevel 0 with three slots, card 0 goes to place 2,
    // card 2 to place 1 and card 1 to the front, and currentLevel becomes 1. Three turns bring
    // every card back to its rest place. Taps during a turn are ignored.
    if (levelCount <= 1 || cardsAnimating) {
        return;
    }
    cardsAnimating = true;
    // With two courses the third card is hidden, and an ordinary turn from 1 would bring it to the
    // front. Starting from 2 instead sends card 0 there, and currentLevel wraps to 0.
    if (levelCount == 2 && currentLevel == 1) {
        currentLevel = 2;
    }
    const int slots = static_cast<int>(courseCards.size());
    for (int step = 0; step < slots; ++step) {
        // In C++ the remainder of a negative number is negative, hence the added slots: for
        // currentLevel 0 and step 1, -1 % 3 is -1, and (-1 + 3) % 3 is 2.
        const CourseCard& moving =
            courseCards[static_cast<std::size_t>(((currentLevel - step) % slots + slots) % slots)];
        const CourseCard& place = courseCards[static_cast<std::size_t>(slots - 1 - step)];
        TweenLocalMove(moving.card.Get(), place.restPosition, cardAnimationSpeed).Ease(Ease::Linear);
        // Despite its name, cardAnimationSpeed is a duration. All the tweens share it, so
        // whichever ends first may lift the lock.
        TweenScale(moving.card.Get(), step == FRONT_CARD_SLOT ? largeCardScale : smallCardScale, cardAnimationSpeed)
            .Ease(Ease::Linear)
            .OnComplete(this, [this] { cardsAnimating = false; });
        // The card bound for the middle place goes behind the other two in drawing order.
        if (step == 1 && levelCount == 3) {
            moving.card->SetSiblingIndex(0);
        }
    }
    currentLevel = currentLevel + 1 >= slots ? 0 : currentLevel + 1;
    // Halfway through, the new front card is raised over the others. currentLevel is read when the
    // delay ends, by which time it already names that card, and cardsAnimating keeps another turn
    // from changing it before then.
    Delay(cardAnimationSpeed * 0.5f, [this] {
        Object& front = *courseCards[static_cast<std::size_t>(currentLevel)].card;
        front.SetSiblingIndex(front.Parent()->ChildCount());
    });
}

}  // namespace vantorel
