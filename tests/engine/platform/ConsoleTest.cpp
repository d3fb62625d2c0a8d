/*
 * Registers one command on a scoped owner and checks when it runs and when it is refused. Run
 * answers nullopt on success and a text with the reason otherwise, so refusals are matched by
 * substring while effects are read from the owner's map.
 */
#include <gmock/gmock.h>

#include "engine/platform/Console.h"

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Optional;

struct Purse final : Tracked {
    void Give(const std::string& what, int amount) { holds[what] += amount; }

    std::map<std::string, int> holds;
};

TEST(Console, RunsACommandOnlyWithFittingArgumentsAndALivingOwner) {
    Console console;
    {
        Purse purse;
        console.Register(&purse, "give", "Give something", {"what", "amount"}, &Purse::Give);
        EXPECT_EQ(console.Run(R"( give "gold keys"  -5 )"), std::nullopt);
        // One argument short, one too many, a fraction and a number beyond int. Each answers with
        // the usage and must leave the map untouched.
        for (const char* line : {"give keys", "give keys 1 2", "give keys 1.5", "give keys 99999999999"}) {
            EXPECT_THAT(console.Run(line), Optional(HasSubstr("give <what> <amount>"))) << line;
        }
        EXPECT_THAT(console.Run(R"(give "gold keys 5)"), Optional(HasSubstr("quote is left open")));
        EXPECT_THAT(purse.holds, testing::ElementsAre(testing::Pair("gold keys", -5)));
        EXPECT_EQ(console.Run("help"), std::nullopt);
        EXPECT_EQ(console.Lines().front().text, "give <what> <amount>: Give something");
    }
    // The purse went out of scope above, and its command must have gone with it.
    EXPECT_THAT(console.Run("give keys 1"), Optional(HasSubstr("no command")));
    EXPECT_NE(console.Run(" "), std::nullopt);
}

}  // namespace
}  // namespace vantorel
