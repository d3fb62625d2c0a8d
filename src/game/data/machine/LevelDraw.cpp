/*
 * Draws the courses of a match round by round: ElementDraw names a world, then DrawLevel looks for
 * a course there that is not yet taken. A round's world depends on the course before it, so the
 * order matters.
 */
#include "game/data/machine/LevelDraw.h"

#include "game/data/Lists.h"
#include "game/data/Probability.h"

namespace vantorel {
namespace {

constexpr int NEIGHBOUR_REACH = 2;

Level* DrawLevel(const std::vector<Level*>& levels, char element, const MatchLevels& taken) {
    const auto unlocked = Preferring(levels, &Level::unlocked);
    const auto fresh = Where(unlocked, [&](const Level* level) { return !Contains(taken, level); });
    // Rounds not drawn yet are null in `taken` and exclude nothing.
    if (fresh.empty()) {
        return Random::I->Pick(unlocked);
    }
    return RandomMember(Preferring(fresh, [element](const Level* level) { return level->element == element; }));
}

}  // namespace

char ElementDraw::First() const {
    return wish && ProbabilityTest(wishChance) ? *wish : Random::I->Pick(unlocked);
}

char ElementDraw::After(char previous) const {
    const int count = static_cast<int>(unlocked.size());
    // A previous world that is not in the list counts as the first one.
    const int position = std::max(IndexOf(unlocked, previous), 0);
    std::string letters;
    std::vector<int> weights;
    for (int offset = -NEIGHBOUR_REACH; offset <= NEIGHBOUR_REACH; ++offset) {
        // Adding twice the count keeps the dividend from going negative. With "ABC" and 'A' the
        // letters are "BCABC", so in a short list a world can appear, and be weighted, more than
        // once.
        letters += unlocked[(position + offset + NEIGHBOUR_REACH * count) % count];
        weights.push_back(letters.back() == wish ? wishWeight : 1);
    }
    return letters[GetIndexByProbability(weights)];
}

MatchLevels DrawLevels(const std::vector<Level*>& levels, const ElementDraw& elements, Level* first) {
    MatchLevels drawn{};
    drawn[0] = first ? first : DrawLevel(levels, elements.First(), drawn);
    for (std::size_t round = 1; round < drawn.size(); ++round) {
        drawn[round] = DrawLevel(levels, elements.After(drawn[round - 1]->element), drawn);
    }
    return drawn;
}

}  // namespace vantorel
