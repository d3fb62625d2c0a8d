// The player's folder after a bad day: files cut short or with a byte gone wrong, the clock set back, a second copy of
// the game. Each launch must say what it found in one line, keep what can be kept and still lead to a match.
// Beyond the table, a cut or a flipped byte at a random place of a random file: the short form tries SHORT_SEEDS
// seeds; VANTOREL_DAMAGE_SEEDS=200 tries seeds 0 to 199, and VANTOREL_DAMAGE_SEED=N tries seed N alone.

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

#include <unistd.h>

#include "engine/platform/Files.h"
#include "game/data/TemporaryStorage.h"
#include "support/LogCapture.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int SHORT_SEEDS = 3;

/// The coins of the frame before the last, and of the last.
constexpr int EARLIER_COINS = 4321;
constexpr int LAST_COINS = 8765;

/// What happened to the folder, and what the next launch makes of it.
struct Damage {
    std::string name;

    /// A kill leaves the last frames in the write-ahead log; a quit folds them into save.db and removes the log.
    bool isKilled;
    std::string file;
    std::function<void(std::string&)> spoil;

    /// Empty when the damage must pass without a word.
    std::string line;

    /// None when the save is set aside and the player starts afresh.
    std::optional<int> coins;

    /// Where the damaged file waits as it was, if it is set aside.
    std::string keptAs;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

void Flip(std::string& bytes, std::size_t at) {
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
}

/// A page of save.db holds its kind in its first byte; the second page is the first table's.
constexpr std::size_t SECOND_PAGE = 4096;

/// The game's settings.json before its damage.
constexpr char SETTINGS[] = R"({"debugConsole": false})";

const std::vector<Damage> DAMAGES = {
    {"SaveCutInHalf",
     false,
     "save.db",
     [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
     "set aside",
     {},
     "save.db.damaged-1"},
    {"SaveHeaderFlipped",
     false,
     "save.db",
     [](std::string& bytes) { Flip(bytes, 3); },
     "set aside",
     {},
     "save.db.damaged-1"},
    {"SavePageFlipped",
     false,
     "save.db",
     [](std::string& bytes) { Flip(bytes, SECOND_PAGE); },
     "set aside",
     {},
     "save.db.damaged-1"},
    // SQLite's log has a checksum on each frame: a frame that is cut or damaged ends the log, and with it the last
    // frame's writes, while the frames before it hold.
    {"LogCutShort", true, "save.db-wal", [](std::string& bytes) { bytes.pop_back(); }, "", EARLIER_COINS},
    {"LogFrameFlipped", true, "save.db-wal", [](std::string& bytes) { Flip(bytes, bytes.size() - 100); }, "",
     EARLIER_COINS},
    // Its header is checked by SQLite, which then drops the whole log without a word; the launch must say so, and
    // keep what save.db holds.
    {"LogHeaderFlipped", true, "save.db-wal", [](std::string& bytes) { Flip(bytes, 10); },
     "what the last frames saved is lost", TemporaryStorage::INITIAL_COINS, "save.db-wal.damaged-1"},
    {"SettingsCutShort", false, "settings.json", [](std::string& bytes) { bytes.resize(bytes.size() - 4); },
     "not valid JSON", LAST_COINS},
    {"SettingsFlipped", false, "settings.json", [](std::string& bytes) { bytes[2] = '\xff'; }, "not valid JSON",
     LAST_COINS},
};

class DamagedFilesTest : public MatchTest {
protected:
    /// A player with some coins, whose last frame changed them again.
    void PlayUntilTheEnd(bool isKilled) {
        ASSERT_TRUE(WriteFile(folder.path / "settings.json", SETTINGS));
        Launch();
        TemporaryStorage::I->Coins = EARLIER_COINS;
        SaveFile::I->Flush();
        TemporaryStorage::I->Coins = LAST_COINS;
        if (isKilled) {
            Kill();
        } else {
            driver.reset();
        }
    }

    /// A new player's first lesson is a match; anyone else starts one at home.
    void ReachAMatch(bool isNewPlayer = false) {
        if (isNewPlayer) {
            Await("the first lesson", Driver::CanShoot, 60);
            return;
        }
        AwaitHome();
        StartMatch();
        AwaitRound(GameState::PlayingFirst);
    }
};

class EachDamage : public DamagedFilesTest, public testing::WithParamInterface<Damage> {};

TEST_P(EachDamage, IsToldInOneLineKeepsWhatItCanAndLeadsToAMatch) {
    const Damage& damage = GetParam();
    PlayUntilTheEnd(damage.isKilled);
    const std::filesystem::path path = folder.path / damage.file;
    std::string bytes = ReadFile(path).value();
    damage.spoil(bytes);
    ASSERT_TRUE(WriteFile(path, bytes));

    const LogCapture log;
    Start();
    ReachAMatch(!damage.coins);
    if (damage.line.empty()) {
        EXPECT_THAT(log.errors, IsEmpty());
    } else {
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(damage.line)));
    }
    EXPECT_EQ(TemporaryStorage::I->Coins, damage.coins.value_or(TemporaryStorage::INITIAL_COINS));
    if (!damage.keptAs.empty()) {
        EXPECT_EQ(ReadFile(folder.path / damage.keptAs), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, EachDamage, testing::ValuesIn(DAMAGES),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(DamagedFilesTest, AClockSetBackKeepsTheSaveAndLeadsToAMatch) {
    PlayUntilTheEnd(false);
    launch.simulatedTime = *launch.simulatedTime - std::chrono::days(40);
    Start();
    ReachAMatch();
    EXPECT_EQ(TemporaryStorage::I->Coins, LAST_COINS);
}

/// Seeds of random damage, from the environment or the short form.
std::vector<unsigned> DamageSeeds() {
    if (const char* one = std::getenv("VANTOREL_DAMAGE_SEED")) {
        return {static_cast<unsigned>(std::strtoul(one, nullptr, 10))};
    }
    const char* count = std::getenv("VANTOREL_DAMAGE_SEEDS");
    std::vector<unsigned> all(count ? static_cast<unsigned>(std::strtoul(count, nullptr, 10)) : SHORT_SEEDS);
    std::iota(all.begin(), all.end(), 0u);
    return all;
}

class RandomDamage : public DamagedFilesTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomDamage, IsToldAtMostOnceAndLeavesThePlayerSomethingToDo) {
    std::mt19937 random(GetParam());
    PlayUntilTheEnd(random() % 2 == 0);
    std::vector<std::filesystem::path> files;
    for (const char* name : {"save.db", "save.db-wal", "settings.json"}) {
        if (std::error_code missing; std::filesystem::file_size(folder.path / name, missing) > 0 && !missing) {
            files.push_back(folder.path / name);
        }
    }
    const std::filesystem::path& path = files[random() % files.size()];
    std::string bytes = ReadFile(path).value();
    const std::size_t at = random() % bytes.size();
    const bool isCut = random() % 3 == 0;
    if (isCut) {
        bytes.resize(at);
    } else {
        bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
    }
    ASSERT_TRUE(WriteFile(path, bytes));
    SCOPED_TRACE(
        fmt::format("seed {}: {} {} at byte {}", GetParam(), path.filename().string(), isCut ? "cut" : "flipped", at));

    const LogCapture log;
    Start();
    Await(
        "the home screen or a shot", [] { return Driver::IsHomeUp() || Driver::CanShoot(); }, 60);
    driver->Wait(5);
    EXPECT_LE(log.errors.size(), 1) << fmt::format("{}", fmt::join(log.errors, "\n"));
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, RandomDamage, testing::ValuesIn(DamageSeeds()));

/// Runs the driver on the folder as a process of its own, behind `prefix`, and gives what it printed and its status.
std::pair<std::string, int> RunDriver(const std::filesystem::path& folder, std::string_view commands,
                                      std::string_view prefix = "") {
    const std::string command = fmt::format("printf '{}' | {} '{}' --data '{}' --seed 1 2>&1", commands, prefix,
                                            (ProgramFolder() / "vantorel-drive").string(), folder.string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string printed;
    char chunk[512];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe)) {
        printed.append(chunk, read);
    }
    return {printed, pclose(pipe)};
}

TEST_F(DamagedFilesTest, ASecondCopyOnTheFolderIsTurnedAwayAndTheFirstPlaysOn) {
    Launch();
    TemporaryStorage::I->Coins = LAST_COINS;
    SaveFile::I->Flush();
    const auto [printed, status] = RunDriver(folder.path, "wait 1\\n");
    EXPECT_NE(status, 0);
    EXPECT_THAT(printed, HasSubstr("Another copy of the game is already running"));

    StartMatch();
    AwaitRound(GameState::PlayingFirst);
    driver.reset();
    Launch();
    EXPECT_EQ(TemporaryStorage::I->Coins, LAST_COINS);
}

TEST_F(DamagedFilesTest, AReadOnlyFolderIsPlayedFromWithALineAndLeftAsItWas) {
    PlayUntilTheEnd(false);
    // Root writes through any mode, so the game then runs as nobody, to whom the folder is as closed as to a player.
    std::string prefix;
    if (geteuid() == 0) {
        if (std::system("setpriv --version > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "Tests run as root, and without setpriv the game cannot be run as another user";
        }
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    const std::string before = ReadFile(folder.path / "save.db").value();
    std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
    const auto [printed, status] = RunDriver(folder.path, "wait 20\\nstate\\n", prefix);
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);

    EXPECT_EQ(status, 0) << printed;
    EXPECT_THAT(printed, HasSubstr("progress will not be kept"));
    // The save was read: the lessons are behind this player, who is on the home screen and not in the first one.
    EXPECT_THAT(printed, HasSubstr(R"("game":"Menu","stage":null)"));
    EXPECT_EQ(ReadFile(folder.path / "save.db"), before);
}

}  // namespace
}  // namespace vantorel
