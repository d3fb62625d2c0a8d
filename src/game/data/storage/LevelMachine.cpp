/*
 * Validates the saved element letters and marks which levels are open, then draws the levels of a
 * match by element. GenerateLevels gathers the pool, the player's element wish and a possible
 * lesson level into one draw. A normal call saves the draw, lets it pick the club and announces it
 * last, so listeners find everything in place; a silent call returns the bare draw and changes
 * nothing. Element changes and level unlocks are written to the save as they happen.
 */
#include "game/data/Host.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/machine/ClubChoice.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

constexpr std::string_view ALL_ELEMENTS = "ABCDE";
static_assert(ALL_ELEMENTS.size() == Enums::elementCount);

std::string UnlockedKey(const Level& level) {
    return "level_unlocked_" + level.name;
}

// An empty text is dropped as well, and so is one with a single foreign letter: "AF" goes because
// of the F. Repeats and order are not checked, so "CAC" stays.
void DropUnlessElements(const Saved<std::string>& saved) {
    const std::string letters = saved;
    if (letters.empty() || letters.find_first_not_of(ALL_ELEMENTS) != std::string::npos) {
        DropDamaged(saved.Key());
    }
}

std::vector<Level*> LevelPool() {
    return Preferring(Catalogue::I->allLevels, &Level::hasCourse);
}

/// These two lessons are taught on the course that is already loaded.
Level* LessonLevel() {
    const auto stage = Host::I->Stage();
    if (stage != OnboardingStage::PowerupJump && stage != OnboardingStage::PowerupSuperAim) {
        return nullptr;
    }
    const std::string loaded = Host::I->ActiveLevelName();
    return FirstWhere(Catalogue::I->allLevels, [&](const Level* level) { return level->sceneName == loaded; });
}

}  // namespace

void TemporaryStorage::InitLevels() {
    DropUnlessElements(unlockedElements);
    DropUnlessElements(wishedElement);
    // A level without a rank is open from the start and needs no saved flag; the others depend on
    // theirs.
    for (Level* level : Catalogue::I->allLevels) {
        level->unlocked = level->inRank == Level::NO_RANK || SaveFile::I->GetBool(UnlockedKey(*level));
    }
}

bool TemporaryStorage::IsElementUnlocked(char element) const {
    return Contains(UnlockedElements(), element);
}

// The letters are kept as one string, so unlocking D with "AC" saved gives "ACD". The check keeps
// a letter from being added twice and the event from being raised when nothing changed.
void TemporaryStorage::UnlockElement(char element) {
    if (!IsElementUnlocked(element)) {
        unlockedElements = UnlockedElements() + element;
        OnElementUnlocked.Raise();
    }
}

char TemporaryStorage::ElementWish() const {
    return EntryOf(wishedElement.Get(), 0);
}

void TemporaryStorage::SetElementWish(char element) {
    wishedElement = std::string(1, element);
    // The wish's chance falls with the matches played, so a new wish has to start with a fresh
    // count.
    MatchesPlayed.Delete();
    ElementWishChanged.Raise();
}

void TemporaryStorage::UnlockLevel(std::string_view name) {
    ToggleLevelUnocked(FindByName(Catalogue::I->allLevels, name), true);
}

void TemporaryStorage::ToggleLevelUnocked(Level* level, bool unlocked) {
    // UnlockLevel passes on whatever its search by name gives, so an unknown name ends here
    // without effect.
    if (level) {
        level->unlocked = unlocked;
        SaveFile::I->SetBool(UnlockedKey(*level), unlocked);
    }
}

ElementDraw TemporaryStorage::MakeElementDraw(int wishChanceMultiplier) const {
    // The chance falls by a fixed step per match until the floor takes over. With a maximum of 50,
    // a step of 10, a minimum of 5 and a multiplier of 2, three matches give max(20, 10) = 20 and
    // five give max(0, 10) = 10.
    const int fadingChance = elementWishMaxChance - MatchesPlayed * elementWishChanceDecrease;
    return {.unlocked = UnlockedElements(),
            .wish = elementWishEndTime ? std::optional(ElementWish()) : std::nullopt,
            .wishChance = std::max(fadingChance, wishChanceMultiplier * elementWishMinChance),
            .wishWeight = wishChanceMultiplier * elementWishChanceMultiplier};
}

MatchLevels TemporaryStorage::GenerateLevels(bool silent, int wishChanceMultiplier) {
    const MatchLevels drawn = DrawLevels(LevelPool(), MakeElementDraw(wishChanceMultiplier), LessonLevel());
    if (silent) {
        return drawn;
    }
    SaveGeneratedLevels(drawn);
    GetClubForAutoselect();
    LevelsGenerated.Raise();
    // Not the same as the draw: saving may have put levels from the last run in its place.
    return GeneratedLevels;
}

void TemporaryStorage::SaveGeneratedLevels(MatchLevels levels) {
    // Must be read before GeneratedLevels is assigned below, since an empty first entry is the
    // sign that nothing was generated in this run.
    const bool isFirstOfRun = !GeneratedLevels.front();
    for (std::size_t round = 0; round < levels.size(); ++round) {
        Saved<std::string> name(fmt::format("generated_level_{}", round));
        // Relaunching is no way to spin again.
        if (Level* kept = FindByName(LevelPool(), name.Get()); kept && isFirstOfRun) {
            levels[round] = kept;
        }
        name = levels[round]->name;
    }
    GeneratedLevels = levels;
}

void TemporaryStorage::GetClubForAutoselect() {
    if (GeneratedLevels.front()) {
        AutoselectClub = ChooseClub(Where(Clubs(), &Club::IsComplete), GeneratedLevels);
    }
}

// Tries the draw with all five elements unlocked and the given odds, without touching the save. A
// chance of 0 or less means no wish. The results are kept as indexes into ALL_ELEMENTS, so C is
// stored as 2, and each round after the first is drawn from the letter before it.
void TemporaryStorage::GenerateElementsTest(int wish, int chance, int multiplier) {
    const ElementDraw draw{.unlocked = std::string(ALL_ELEMENTS),
                           .wish = chance > 0 ? std::optional(EntryOf(ALL_ELEMENTS, wish)) : std::nullopt,
                           .wishChance = chance,
                           .wishWeight = multiplier};
    elements[0] = IndexOf(ALL_ELEMENTS, draw.First());
    for (std::size_t round = 1; round < elements.size(); ++round) {
        elements[round] = IndexOf(ALL_ELEMENTS, draw.After(ALL_ELEMENTS[elements[round - 1]]));
    }
}

}  // namespace vantorel
