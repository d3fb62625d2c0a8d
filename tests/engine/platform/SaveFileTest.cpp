/*
 * Checks the save database and what is built on it, saved values and reminders, through
 * relaunches, damage, failed writes, full disks and kills. A launch is played by a SaveFile in a
 * scope: its end writes what is pending, and the next one on the same folder reads it back. Set
 * calls change what the game reads at once, Commit ends a frame and Flush waits for the disk. A
 * second database connection looks at the file from outside, and captured log lines show how often
 * a failure is told.
 */
#include <cstring>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Saved.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Rows = std::vector<Database::Row>;

const DateTime LAUNCH = std::chrono::sys_days(2026y / 3 / 11);

class SaveFileTest : public testing::Test, public Tracked {
protected:
    /// As another program would open it.
    Database Outside() const { return {path, Database::Access::ReadWrite}; }

    TempFolder folder;
    // Built from the folder, so it must stay declared after it.
    const std::filesystem::path path = folder.path / "save.db";
};

TEST_F(SaveFileTest, KeepsEveryKindOfValueAcrossLaunches) {
    // Neither folder exists yet. The percent and question marks would change the path if it were
    // read as a URI.
    const auto player = folder.path / "new 100%?" / "player";
    {
        SaveFile save(player);
        save.SetInt("coins", -7);
        save.SetBool("music", false);
        save.SetFloat("zoom", 0.1f);
        save.SetString("name", "007");
        save.SetString("empty", "");
        save.SetDate("deal", LAUNCH);
        save.SetRecord("stats", "[1]");
        save.SetInt("gone", 1);
        // Puts the key on the disk, so that Delete has to remove a stored row and not just a
        // waiting one. The end of the scope must write that removal.
        save.Flush();
        save.Delete("gone");
    }
    SaveFile save(player);
    EXPECT_EQ(save.GetInt("coins"), -7);
    EXPECT_FALSE(save.GetBool("music", true));
    EXPECT_EQ(save.GetFloat("zoom"), 0.1f);
    EXPECT_EQ(save.GetString("name"), "007");
    // An empty text is no date, and reads as none.
    EXPECT_EQ(save.GetDate("empty"), std::nullopt);
    EXPECT_EQ(save.GetDate("deal"), LAUNCH);
    EXPECT_FALSE(save.Has("gone"));

    save.DeleteAll();
    EXPECT_FALSE(save.Has("coins"));
    // DeleteAll clears the plain values but leaves the records.
    EXPECT_EQ(save.GetRecord("stats"), "[1]");
}

TEST_F(SaveFileTest, OthersSeeAFrameOnceItEndsAndAnIdleFrameWritesNothing) {
    // With a simulated clock a Commit has written by the time it returns, which the reads right
    // after it rely on.
    const Clock clock(LAUNCH);
    SaveFile save(folder.path);
    Database outside = Outside();
    const auto read = [&] { return outside.Run("SELECT typeof(value) FROM prefs ORDER BY key"); };
    save.SetBool("a", true);
    save.SetString("b", "12");
    EXPECT_EQ(read(), Rows());
    save.Commit();
    // The flag is stored as a number, while the text "12" stays text.
    EXPECT_EQ(read(), (Rows{{"integer"}, {"text"}}));

    // SQLite changes this number when another connection commits. It can only be compared with one
    // read on the same connection, so both reads go through outside.
    const Rows version = outside.Run("PRAGMA data_version");
    save.SetBool("a", true);
    save.Commit();
    EXPECT_EQ(outside.Run("PRAGMA data_version"), version);
}

TEST_F(SaveFileTest, ADamagedValueIsLoggedOnceAndReadsAsItsDefault) {
    Outside().Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    Outside().Run(
        "INSERT INTO prefs VALUES('text', 'x'), ('huge', 1 << 40), ('null', NULL), ('date', '1x'), ('ok', 3)");
    const LogCapture log;
    const SaveFile save(folder.path);
    // A word, a number beyond int and a NULL all read as the default. The key asked for twice must
    // still give one line.
    for (const char* key : {"text", "huge", "null", "text"}) {
        EXPECT_EQ(save.GetInt(key, 5), 5) << key;
    }
    EXPECT_EQ(save.GetDate("date"), std::nullopt);
    EXPECT_EQ(save.GetInt("ok"), 3);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("text"), HasSubstr("huge"), HasSubstr("null"), HasSubstr("date")));
}

TEST_F(SaveFileTest, EachDamagedFileIsSetAsideAsItIs) {
    // Long enough to fill several database pages, so that cutting the file in half below loses
    // part of them. The temporary writes and closes at the end of this statement.
    SaveFile(folder.path).SetString("long", std::string(20'000, 'x'));
    const std::string sound = *ReadFile(path);
    int number = 0;
    for (const std::string& damaged : {std::string(300, '?'), sound.substr(0, sound.size() / 2)}) {
        ASSERT_TRUE(WriteFile(path, damaged));
        const LogCapture log;
        // The number serves as the saved value and as the suffix expected on the damaged copy: 1
        // for the garbage, 2 for the halved file.
        SaveFile(folder.path).SetInt("coins", ++number);
        EXPECT_EQ(SaveFile(folder.path).GetInt("coins"), number);
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", path.string(), number)) == damaged);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("set aside")));
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsNothingIsLoggedOnceAndIsTriedAgain) {
    const Clock clock(LAUNCH);
    const LogCapture log;
    SaveFile save(folder.path);
    const auto runFrames = [&] {
        // The clock is not moved here, so the retry has to come within these commits.
        for (int frame = 0; frame < 200; ++frame) {
            save.Commit();
        }
    };
    // FAIL stops the statement but keeps what the transaction did before it. The coins would stay
    // behind unless the writer rolls the whole frame back.
    Outside().Run("CREATE TRIGGER full BEFORE INSERT ON records BEGIN SELECT RAISE(FAIL, 'no room'); END");
    save.SetInt("coins", 1);
    save.SetRecord("bought", "true");
    runFrames();
    EXPECT_EQ(Outside().Run("SELECT key FROM prefs"), Rows());

    Outside().Run("DROP TRIGGER full");
    runFrames();
    // Joined without a condition, one row from each table gives exactly one row. A surplus row in
    // either would show.
    EXPECT_EQ(Outside().Run("SELECT prefs.key, json FROM prefs, records"), (Rows{{"coins", "true"}}));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no room")));
}

TEST_F(SaveFileTest, AFrameDoesNotWaitForAWriteThatIsHeldUp) {
    SaveFile save(folder.path);
    Database outside = Outside();
    // The outside connection holds the write lock throughout the callback, so Commit has to return
    // with its write still waiting. Flush can finish it only after the lock is gone.
    outside.Transact([&] {
        save.SetInt("coins", 1);
        // Waiting here for the lock would end in an error line.
        save.Commit();
    });
    save.Flush();
    EXPECT_EQ(outside.Run("SELECT key FROM prefs"), (Rows{{"coins"}}));
}

TEST_F(SaveFileTest, AReadOnlyFolderIsPlayedFromWithOneLine) {
    SaveFile(folder.path).SetInt("coins", 42);
    const auto play = [this] {
        constexpr uid_t NOBODY = 65534;
        // Permission bits do not bind root, so the user is changed first. That cannot be undone,
        // but it happens in the child process of the death test. If the call fails, the user was
        // not root anyway.
        std::ignore = setuid(NOBODY);
        const LogCapture log;
        SaveFile save(folder.path);
        save.SetInt("coins", save.GetInt("coins") + 1);
        save.Flush();
        // Gives 42 + 1 = 43 only if exactly one error was logged, and 0 otherwise.
        _exit(log.errors.size() == 1 ? save.GetInt("coins") : 0);
    };
    // Set only now, because the 42 had to be written first.
    std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
    EXPECT_EXIT(play(), testing::ExitedWithCode(43), "progress will not be kept");
    // Gives the rights back, so that the folder can be cleared away.
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
}

TEST_F(SaveFileTest, ASecondCopyOfTheGameIsTurnedAway) {
    const FolderLock firstCopy(folder.path);
    EXPECT_THAT([this] { SaveFile second(folder.path); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The refusal must come before a database is created.
    EXPECT_FALSE(std::filesystem::exists(path));
}

/// A disk of its own, so small that it fills up. Only root may mount it.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& place) : place(place) {
        std::filesystem::create_directory(place);
        isMounted = mount("tmpfs", place.c_str(), "tmpfs", 0, "size=1m") == 0;
        // errno is read right after the mount, before another call can change it.
        failure = isMounted ? "" : std::strerror(errno);
    }
    // A copy would unmount the same place a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (isMounted) {
            // Detaching works even while a file on the disk is still open.
            umount2(place.c_str(), MNT_DETACH);
        }
    }

    /// Takes up all the room that is left, and gives it back again.
    void Fill() { std::ignore = WriteFile(place / "filler", std::string(2 << 20, 'f')); }
    void Empty() { std::filesystem::remove(place / "filler"); }

    const std::filesystem::path place;
    bool isMounted = false;
    std::string failure;
};

TEST_F(SaveFileTest, AFullDiskIsToldOnceAndWhatWaitedIsWrittenWhenThereIsRoom) {
    // Declared before any save on it, so that each save is closed before the disk goes.
    SmallDisk disk(folder.path / "disk");
    if (!disk.isMounted) {
        GTEST_SKIP() << "A full disk is made from a small tmpfs, which cannot be mounted here: " << disk.failure;
    }
    const Clock clock(LAUNCH);
    const LogCapture log;
    const std::string bought(200'000, 'b');
    {
        SaveFile save(disk.place);
        const auto runFrames = [&] {
            for (int frame = 0; frame < 200; ++frame) {
                save.Commit();
            }
        };
        save.SetInt("coins", 1);
        // Writes the first value while there is room, so the failure below hits a database already
        // in use.
        runFrames();
        disk.Fill();
        save.SetInt("coins", 2);
        save.SetRecord("bought", bought);
        runFrames();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("could not be written")));
        // The game goes on with the new value although it could not be written.
        EXPECT_EQ(SaveFile::I->GetInt("coins"), 2);

        disk.Empty();
        runFrames();
    }
    const SaveFile save(disk.place);
    EXPECT_EQ(save.GetInt("coins"), 2);
    EXPECT_EQ(save.GetRecord("bought"), bought);
    // The same capture covers both launches, so neither the retries nor the recovery added a line.
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(SaveFileTest, ALaunchOnAFullDiskIsPlayedFromWithOneLine) {
    SmallDisk disk(folder.path / "disk");
    if (!disk.isMounted) {
        GTEST_SKIP() << "A full disk is made from a small tmpfs, which cannot be mounted here: " << disk.failure;
    }
    // The temporary is gone after this line, with the value on the disk and the folder free for
    // the next launch.
    SaveFile(disk.place).SetInt("coins", 42);
    disk.Fill();
    const LogCapture log;
    SaveFile save(disk.place);
    save.SetInt("coins", save.GetInt("coins") + 1);
    save.Flush();
    EXPECT_EQ(save.GetInt("coins"), 43);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("progress will not be kept")));
}

constexpr int KEYS_PER_FRAME = 40;

/// Tells through `signal` when its first frame is on the disk.
[[noreturn]] void SaveEveryFrame(const std::filesystem::path& folder, int signal) {
    SaveFile save(folder);
    for (bool isFirst = true;; isFirst = false) {
        // Goes on from the stored frame, so the numbers keep growing from one round to the next.
        const int frame = save.GetInt("0") + 1;
        for (int key = 0; key < KEYS_PER_FRAME; ++key) {
            save.SetInt(std::to_string(key), frame);
        }
        // The padding spreads a frame over several pages, which gives a kill more chances to land
        // inside a write. std::stoi stops at the first space when the number is read back.
        save.SetRecord("frame", std::to_string(frame) + std::string(20'000, ' '));
        save.Commit();
        if (isFirst) {
            save.Flush();
            close(signal);
        }
    }
}

TEST_F(SaveFileTest, AKilledGameLeavesAWholeFrame) {
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Does not return, so the child never runs on into the parent's checks.
            SaveEveryFrame(folder.path, ends[1]);
        }
        // While the parent held its own copy of this end, the read below would never see the pipe
        // close.
        close(ends[1]);
        char nothing = 0;
        // Nothing is sent. The read gives 0 once the child closes its end, after its first frame
        // was flushed.
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        // Moves the kill from 0 to 39 * 370 = 14430 microseconds after that frame, to hit
        // different moments of a write.
        std::this_thread::sleep_for(round * 370us);
        kill(game, SIGKILL);
        // The child must be gone before its folder is opened again, or the launch could be turned
        // away as a second copy.
        waitpid(game, nullptr, 0);

        const SaveFile save(folder.path);
        const int frame = save.GetInt("0");
        // Stores the new frame and compares it with the one before. Each round must be ahead,
        // since its first frame was flushed before the kill.
        ASSERT_GT(frame, std::exchange(lastFrame, frame));
        for (int key = 1; key < KEYS_PER_FRAME; ++key) {
            ASSERT_EQ(save.GetInt(std::to_string(key)), frame);
        }
        ASSERT_EQ(std::stoi(std::string(save.GetRecord("frame").value())), frame);
    }
}

TEST_F(SaveFileTest, ASavedValueActsAsAVariableAndAnnouncesEveryWrite) {
    const SaveFile save;
    Saved<int> coins{"coins", 1000};
    std::vector<int> seen;
    coins.Changed.Subscribe(this, [&] { seen.push_back(coins); });
    coins -= 1;
    coins = 999;
    coins += INT_MAX;
    // 1000 - 1 gives 999, writing 999 again is announced too, and adding INT_MAX stops at INT_MAX
    // instead of overflowing.
    EXPECT_THAT(seen, ElementsAre(999, 999, INT_MAX));

    Saved<std::string> name{"name", "guest"};
    name = name.Get() + "1";
    EXPECT_EQ(save.GetString("name"), "guest1");

    Saved<std::optional<DateTime>> deal{"deal"};
    deal = LAUNCH;
    EXPECT_EQ(deal.Get(), LAUNCH);
    deal = std::nullopt;
    EXPECT_FALSE(deal.IsSet());
}

TEST_F(SaveFileTest, RemindersOutliveALaunchAndFallDueOnce) {
    Clock clock(LAUNCH);
    const SaveFile save;
    {
        Notifications earlier;
        earlier.Schedule({1, "Game", "while closed", LAUNCH + 1min});
        earlier.Schedule({2, "Game", "replaced", LAUNCH + 1h});
        // Takes the place of the reminder before it, which has the same id.
        earlier.Schedule({2, "Game", "chest", LAUNCH + 2h});
        earlier.Schedule({3, "Game", "cancelled", LAUNCH + 1h});
        earlier.Cancel(3);
    }
    clock.Advance(120);
    Notifications notifications;
    std::vector<std::pair<int, std::string>> shown;
    int hour = 0;
    notifications.FellDue.Subscribe(this, [&](const Notification& due) { shown.emplace_back(hour, due.text); });
    // Updates come at 2 minutes past hours 0 to 3. The chest, due at 2 hours, shows in round 2 and
    // not again in round 3, and the reminder that fell due while closed never shows.
    for (; hour < 4; ++hour, clock.Advance(3600)) {
        notifications.Update();
    }
    EXPECT_THAT(shown, ElementsAre(testing::Pair(2, "chest")));
}

TEST_F(SaveFileTest, DamagedRemindersAreDropped) {
    const Clock clock(LAUNCH);
    SaveFile save;
    // Broken JSON, a value that is not a list, and an entry whose id has the wrong type.
    for (const char* json : {"[{", "7", R"([{"id":"x"}])"}) {
        const LogCapture log;
        save.SetRecord("scheduledNotifications", json);
        EXPECT_TRUE(Notifications().Scheduled().empty());
        EXPECT_EQ(log.errors.size(), 1) << json;
    }
}

}  // namespace
}  // namespace vantorel
