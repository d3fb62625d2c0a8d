// A player's career: match after match over simulated months, with the game closed and launched again now and then,
// which keeps all the player holds.
// Nothing may log an error, and the memory the game holds must stay flat once the first matches have loaded what they
// share. The short form plays SHORT_MATCHES matches with one relaunch and a month between two of them;
// VANTOREL_CAREER_MATCHES=200 plays that many, half a day apart, relaunching every RELAUNCH_EVERY matches, and prints
// the figures after each match. Run it in the sanitizer build to have the sanitizers watch the whole career.

#include <cstdlib>
#include <fstream>

#include <malloc.h>
#include <nlohmann/json.hpp>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; its header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "game/data/TemporaryStorage.h"
#include "game/ui/hud/result/Result.h"
#include "support/Holdings.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

constexpr int SHORT_MATCHES = 4;
constexpr int RELAUNCH_EVERY = 10;

/// The memory is measured from the match after this one on, once the courses and opponents it shares are loaded.
constexpr int SETTLED_AFTER = 10;

/// How far the live bytes may rise above their figure after the settling match: the courses drawn later may still
/// bring scenery of their own, but a leak of a match's objects, replays or pictures soon passes it.
constexpr double FLAT_MIB = 4;

constexpr double HALF_A_DAY = 12 * 3600;
constexpr double A_MONTH = 31 * 24 * 3600;

int Matches() {
    const char* count = std::getenv("VANTOREL_CAREER_MATCHES");
    return count ? static_cast<int>(std::strtol(count, nullptr, 10)) : SHORT_MATCHES;
}

double Mib(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// What the allocator holds for the program, without what it keeps in reserve or, under the sanitizer, in quarantine.
std::size_t LiveBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// The process's resident memory, which also counts the allocator's reserve and the content mapped in.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class CareerJourneyTest : public MatchTest {
protected:
    /// From the home screen through three rounds and the rewards, and back. Gives the place, from 1.
    int PlayMatch() {
        // As the level machine's Play does, without the trophy road's claims on the way, which have tests of their
        // own.
        HomeScreen::I->StartGame();
        PlayToPodium();
        const int place = Loading::I->GetResult()->GetPlayerResult().LastPosition + 1;
        TapOnUntilHome();
        return place;
    }

    /// Moves the device's clock on while the game waits on the home screen, and closes whatever the new day opens.
    void Skip(double seconds) {
        driver->Run(fmt::format("skip {}", seconds));
        driver->Wait(1);
        TapOnUntilHome();
    }
};

TEST_F(CareerJourneyTest, MatchAfterMatchOverMonthsLogsNoErrorAndHoldsNoMoreMemory) {
    const int matches = Matches();
    const bool isLong = matches > SHORT_MATCHES;
    Launch();
    std::vector<double> live;
    for (int match = 1; match <= matches; ++match) {
        const int place = PlayMatch();
        ASSERT_GE(place, 1);
        live.push_back(Mib(LiveBytes()));
        if (isLong) {
            fmt::print("match {:3} place {} trophies {:5} live {:7.1f} MiB resident {:7.1f} MiB\n", match, place,
                       TemporaryStorage::I->Trophies, live.back(), Mib(ResidentBytes()));
        }
        if (isLong ? match % RELAUNCH_EVERY == 0 : match == SHORT_MATCHES / 2) {
            const Holdings before = Holdings::Now();
            const int trophies = TemporaryStorage::I->Trophies;
            Relaunch();
            EXPECT_EQ(Holdings::Now(), before) << "after match " << match;
            EXPECT_EQ(TemporaryStorage::I->Trophies, trophies) << "after match " << match;
        }
        Skip(isLong || match != 1 ? HALF_A_DAY : A_MONTH);
        ASSERT_FALSE(HasFailure()) << "after match " << match;
    }
    if (std::ssize(live) > SETTLED_AFTER) {
        const double settled = live.at(SETTLED_AFTER - 1);
        const double highest = *std::max_element(live.begin() + SETTLED_AFTER, live.end());
        fmt::print("live after match {}: {:.1f} MiB; highest after it: {:.1f} MiB; bound {:.1f} MiB more\n",
                   SETTLED_AFTER, settled, highest, FLAT_MIB);
        EXPECT_LE(highest - settled, FLAT_MIB);
    }
}

}  // namespace
}  // namespace vantorel
