/*
 * Runs the shipped tables through loading and the content rules, then repeats this on copies with
 * a single slip in them, to prove that each slip is noticed and names its entry. Complaints is the
 * common path: a table that can't be loaded yields the loader's message, and one that loads yields
 * the broken rules. ExpectComplaints works in a temporary folder, so the shipped files stay as
 * they are.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Content.h"
#include "engine/scene/Localization.h"
#include "game/data/Constants.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/ContentRules.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using testing::Contains;
using testing::StartsWith;

/// A slip of the hand in one of the shipped tables, and how the complaint about it begins.
struct Slip {
    // The file's name in the definitions folder, without its ending.
    std::string_view table;
    // Every occurrence in the file is replaced, so the text has to be specific enough to hit only
    // what is meant.
    std::string_view right;
    std::string_view wrong;
    std::string complaint;
};

// Without a folder it reads the shipped content. The text object isn't used by name again, but it
// has to live until the rules have run, since they look up shown names through Localization::I.
std::vector<std::string> Complaints(const std::filesystem::path& folder = {}) {
    const Content content(folder);
    const Localization localization;
    Catalogue catalogue;
    try {
        catalogue.Load();
    } catch (const ContentError& error) {
        // The catalogue may be only partly filled after an error, so the rules aren't run on it
        // and the message is the only complaint.
        return {error.what()};
    }
    return BrokenContentRules(catalogue);
}

void ExpectComplaints(std::initializer_list<Slip> slips) {
    const TempFolder folder;
    // The texts are copied along with the tables, because loading and the rules both look up shown
    // names.
    for (const char* part : {"definitions", "text"}) {
        std::filesystem::copy(ProgramFolder() / "content" / part, folder.path / part,
                              std::filesystem::copy_options::recursive);
    }
    for (const Slip& slip : slips) {
        const std::filesystem::path file = folder.path / "definitions" / fmt::format("{}.json", slip.table);
        const std::string original = ReadFile(file).value();
        ASSERT_TRUE(WriteFile(file, ReplaceAll(original, slip.right, slip.wrong)));
        // Other complaints may stand beside the expected one, since a single slip can break
        // several rules. If the text to replace isn't found, the table stays valid and the missing
        // complaint fails the test.
        EXPECT_THAT(Complaints(folder.path), Contains(StartsWith(slip.complaint)));
        // Puts the table back so that the next slip is judged alone.
        ASSERT_TRUE(WriteFile(file, original));
    }
}

TEST(ContentTest, TheShippedTablesKeepEveryRule) {
    EXPECT_THAT(Complaints(), testing::IsEmpty());
}

// These slips stop the loading itself. Naming a ball Club_2 shows that names are unique across
// tables, not just within one file.
TEST(ContentTest, AMistakeInAFileNamesTheFileAndTheEntry) {
    ExpectComplaints({
        {"clubs", R"("Club_3",)", R"("Club_3", "power": 2,)",
         R"(definitions/clubs.json: "Club_3": unknown key "power")"},
        {"clubs", "[7, 4, 5, 4]", "[7, 4, 5]", R"(definitions/clubs.json: "Club_1": "maxStats" needs 4 numbers)"},
        {"clubs", "[7, 4, 5, 4]", "[7, 4, 5, 4.5]", R"(definitions/clubs.json: "Club_1": "maxStats" cannot be)"},
        {"balls", "ball_polka", "Club_2", R"(definitions/balls.json: "Club_2": the name is already taken)"},
        {"balls", "ball_polka", "ball_waltz", R"(definitions/balls.json: "ball_waltz": there is no text)"},
        {"hats", "stripes sky", "stripes skye",
         R"(definitions/hats.json: "hat_bobble_hat": there is no colour "skye")"},
        {"trophy_road", "desert_e2", "desert_e9",
         R"(definitions/trophy_road.json: entry 4: there is no Level "desert_e9")"},
        {"gems_ladder", "Coins 100", "Coins lots",
         R"(definitions/gems_ladder.json: entry 1: "Coins lots" should read like)"},
        {"pass_track", "Chest Uncommon", "Chest uncommon", "definitions/pass_track.json: entry 1: there is no Chest"},
        {"seasons", "01.03.2026", "30.02.2026", R"(definitions/seasons.json: "pass_heart_to_heart": "ends" takes)"},
        {"levels", "]", "", "definitions/levels.json: broken JSON"},
    });
}

// These tables still load, and only a rule objects. Lowering one stat of Club_1, for instance,
// takes its sum from 20 to 19, one short of ten levels at 2 points each.
TEST(ContentTest, ABrokenRuleNamesItsEntry) {
    ExpectComplaints({
        {"clubs", "[7, 4, 5, 4]", "[7, 4, 5, 3]", "Club_1: cannot reach level 10"},
        {"balls", "dimpled dots teal white", "dimpled plain yellow", "ball_polka: looks like another"},
        {"emotes", R"("emote_wow", "default": true)", R"("emote_wow")", "emote_wow: fills a slot"},
        {"levels", R"("coins_level", "element": "A", "inRank": 0)", R"("coins_level", "element": "A", "inRank": -1)",
         "coins_level: must stay out"},
        {"trophy_road", ", Level desert_e2", "", "desert_e2: no rank opens it"},
        {"trophy_road", R"("trophies": 15,)", R"("trophies": 16,)", "trophy road rank 3: the first new world"},
        {"trophy_road", R"("trophies": 8,)", R"("trophies": 1,)", "trophy road rank 2: values must rise"},
        {"trophy_road", R"("Coins 200")", R"("Powerup Jump 1")", "trophy road rank 2: power-ups come after the X"},
        {"trophy_road", R"("Chest Common")", R"("Chest Common, Chest Rare")", "trophy road rank 1: holds two chests"},
        {"trophy_road", ",X", ",", "trophy road: a rank with courses must carry the X"},
        {"trophy_road", "50,60,", "50,60", "trophy road rank 3: its special must read like"},
        {"trophy_road", "CheckClubACD", "CheckClubABC", "trophy road rank 17: its special needs"},
        {"trophy_road", "Booster Wish", "Booster Reward", "trophy road: some free reward must give a wish"},
        {"pass_track", "limited_club_0", "limited_club_1", "pass_frost_fair row 12: its special needs"},
        {"gems_ladder", "RateUs", "RateMe", "gems ladder step 3: its special is unknown"},
        {"seasons", "01.03.2026", "29.02.2028", "pass_heart_to_heart: season m ends as month m does"},
        {"seasons", "01.01.2027", "31.12.2026", "pass_winter_lights: season m ends as month m does"},
        {"seasons", "hat_dapper_topper", "hat_sun_hat", "pass_heart_to_heart: hat m belongs to month m"},
        {"pass_track", R"("free": "Key 1")", R"("free": "Pack")", "pass_frost_fair row 1: emotes and the pack"},
        {"gems_ladder", R"("gems": 25,)", R"("gems": 20,)", "gems ladder step 1: values add up"},
        {"loading_hints", R"("inRank": 0)", R"("inRank": 1)", "loading hints: none for rank 0"},
    });
}

TEST(ContentTest, OpponentsHaveNamesThatFitTheirCards) {
    EXPECT_EQ(Constants::Names().size(), 239);
    // Three entries are repeats. The fixed numbers make any added, removed or newly repeated name
    // show up here.
    EXPECT_EQ(std::set(Constants::Names().begin(), Constants::Names().end()).size(), 236);
    for (const std::string_view name : Constants::Names()) {
        // size() counts bytes, so a letter outside ASCII takes more than one of the 15.
        EXPECT_TRUE(name.size() >= 3 && name.size() <= 15) << name;
    }
}

}  // namespace
}  // namespace vantorel
