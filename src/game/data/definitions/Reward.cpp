/*
 * Credits the contents of a reward to TemporaryStorage and reports back when the windows it opened
 * have closed. Reward::Claim runs a short-lived Grant, which applies the entries in order and then
 * presents a world that was still locked beforehand. The windows and the delayed presentation hold
 * shares of one Completion, so they can finish in whatever order they like. The Grant is gone by
 * the time they do, so what they need later is copied or shared.
 */
#include "game/data/definitions/Reward.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr float NEW_ELEMENT_DELAY_SECONDS = 1.5f;
constexpr std::array ONLY_TROPHY_ROAD{0};
constexpr std::array ALL_SCREENS{0, 1, 2, 3, 4};

/// Runs a callback once, when every share of it that was handed out has been called.
class Completion {
public:
    // The state is shared with the callbacks handed out, so they still work after this object is
    // destroyed.
    explicit Completion(std::function<void()> done) : state(std::make_shared<State>(std::move(done))) {}

    /// Calling a share, or a copy of it, again does nothing.
    std::function<void()> Share() {
        // Numbers are not reused, so a late second call of an old share cannot close a newer one.
        const std::size_t share = state->nextShare++;
        state->open.insert(share);
        return [state = state, share] {
            // Erasing a number twice returns 0, which makes repeated calls harmless. If the set
            // emptied and another share were taken afterwards, the callback would run again, so
            // the owner must hold one share until it has handed out the rest.
            if (state->open.erase(share) > 0 && state->open.empty() && state->done) {
                state->done();
            }
        };
    }

private:
    struct State {
        std::function<void()> done;
        std::set<std::size_t> open;
        std::size_t nextShare = 0;
    };

    std::shared_ptr<State> state;
};

template <class Enum>
std::optional<Enum> ParseId(const Reward::Content& entry) {
    const auto value = ParseEnum<Enum>(entry.rewardID);
    if (!value) {
        Log::Error("A reward names the unknown {} \"{}\"", EnumName(entry.reward), entry.rewardID);
    }
    return value;
}

/// One claim of one reward.
class Grant {
public:
    Grant(const Reward& reward, std::function<void()> done, bool silent)
        : reward(reward), completion(std::move(done)), silent(silent) {}

    void Run() {
        // Holding this share keeps `done` from running while entries are still being applied.
        const auto granted = completion.Share();
        // Must be asked before the loop, because a Level entry unlocks the element. 'A' counts as
        // known, and since it is also the answer for a reward without a level, such a reward
        // presents nothing.
        const bool elementKnown = element == 'A' || storage.IsElementUnlocked(element);
        for (const Reward::Content& entry : reward.content) {
            Apply(entry);
        }
        // Comes after the loop, so that the window can list the boosters this same reward gave.
        if (!elementKnown) {
            PresentElement();
        }
        // With no other share open, `done` runs right here, before Claim returns.
        granted();
    }

private:
    void Apply(const Reward::Content& entry) {
        switch (entry.reward) {
        case Enums::Reward::Coins:
            storage.Coins += entry.amount;
            break;
        case Enums::Reward::Key:
            storage.Keys += entry.amount;
            break;
        case Enums::Reward::Chest:
            GiveChest(entry);
            break;
        case Enums::Reward::Powerup:
            GivePowerup(entry);
            break;
        case Enums::Reward::Booster:
            GiveBooster(entry);
            break;
        case Enums::Reward::Customization:
            storage.UnlockCustomization(entry.rewardID);
            break;
        case Enums::Reward::Pack:
            GivePack();
            break;
        case Enums::Reward::Level:
            storage.UnlockElement(element);
            storage.UnlockLevel(entry.rewardID);
            break;
        }
    }

    void GiveChest(const Reward::Content& entry) {
        const auto rarity = ParseId<Enums::Rarity>(entry);
        if (!rarity) {
            return;
        }
        const auto chest = std::make_shared<Chest>(*rarity, reward.specialChestContentFunction);
        // The window holds one chest, so a second would push out the first.
        if (silent || std::exchange(isShowingChest, true)) {
            chest->SilentClaim();
        } else {
            Host::I->OpenChestClaimWindow(chest, false, completion.Share());
        }
    }

    void GivePowerup(const Reward::Content& entry) {
        if (const auto powerup = ParseId<Enums::Powerup>(entry)) {
            storage.AddPowerup(*powerup, entry.amount);
        }
    }

    void GiveBooster(const Reward::Content& entry) {
        const auto booster = ParseId<Enums::Booster>(entry);
        if (!booster) {
            return;
        }
        // Remembered for the new-element window; the storage calls below do the actual crediting.
        boosters[static_cast<std::size_t>(*booster)] = entry.amount;
        if (booster == Enums::Booster::Wish) {
            storage.AddElementWishMinutes(entry.amount);
        } else {
            storage.AddRewardBoosterMinutes(entry.amount);
        }
    }

    void GivePack() {
        // The equipment screen hands over the hat, but a silent claim may come before there is one.
        if (silent) {
            storage.GiveSeasonHat();
        }
        storage.PassPackClaimed = true;
    }

    void PresentElement() {
        // Keeps the player on the trophy road during the delay. The callback below lifts this, so
        // the two calls belong together.
        Host::I->SetAllowedScreens({ONLY_TROPHY_ROAD.begin(), ONLY_TROPHY_ROAD.end()});
        storage.SetElementWish(element);
        // Captures copies instead of `this`, because the Grant is a local of Claim and is gone
        // when the delay ends. The share is taken now, which holds `done` back through the delay
        // as well.
        storage.Delay(NEW_ELEMENT_DELAY_SECONDS, [element = element, boosters = boosters, closed = completion.Share()] {
            Host::I->OpenNewElementWindow(element, boosters, closed);
            Host::I->SetAllowedScreens({ALL_SCREENS.begin(), ALL_SCREENS.end()});
        });
    }

    TemporaryStorage& storage = *TemporaryStorage::I;
    const Reward& reward;
    // Initialised from `reward`, so it has to stay declared after it.
    const char element = reward.GetElementFromLevel();
    Completion completion;
    bool silent;
    bool isShowingChest = false;
    BoosterMinutes boosters{};
};

}  // namespace

bool Reward::ContainsLevel() const {
    return std::ranges::find(content, Enums::Reward::Level, &Content::reward) != content.end();
}

char Reward::GetElementFromLevel() const {
    for (const Content& entry : content) {
        for (int world = 0; world < Enums::elementCount; ++world) {
            // The position of the matching prefix gives the letter: an ID that begins with "storm"
            // matches entry 2, and 'A' + 2 is 'C'.
            if (entry.reward == Enums::Reward::Level && entry.rewardID.starts_with(elements[world])) {
                return static_cast<char>('A' + world);
            }
        }
    }
    return 'A';
}

void Reward::Claim(std::function<void()> done, bool silent) const {
    Grant(*this, std::move(done), silent).Run();
    // Runs after the grant, so the new level is already unlocked when levels are generated. If no
    // window was opened, `done` has already been called by this point.
    if (ContainsLevel() && Host::I->Stage() != OnboardingStage::Controls) {
        TemporaryStorage::I->GenerateLevels(false, 1);
    }
}

}  // namespace vantorel
