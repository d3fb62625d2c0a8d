/*
 * Drives two replay clients against an HTTP server on loopback, and checks the fields they send,
 * how they read an answer and how they report a failure. A test picks the answer, runs a client's
 * routine frame by frame until it ends, and then compares the requests that the server wrote down
 * and the lines that the log caught. Answers are made on the server's thread, so the tests that
 * hold one back release it through a promise.
 */
#include <future>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "game/match/ReplayServer.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/replay/ReplayParameters.h"
#include "game/match/sources/LegacyReplayCloud.h"
#include "game/match/sources/ReplayCloudClient.h"
#include "game/startup/DevelopOptions.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Answer = ReplayServer::Answer;
using Environments = DevelopOptions::Environments;

constexpr char KEY[] = "0123456789ab";

std::vector<ReplayV1> FiveReplays() {
    return {SmallReplay("A"), SmallReplay("B"), SmallReplay("C"), SmallReplay("D"), SmallReplay("E")};
}

class CloudClientsTest : public WorldTest {
protected:
    CloudClientsTest() {
        settings.Set("replaysUrl", server.Url("live"));
        settings.Set("replaysKey", KEY);
        settings.Set("replaysTestUrl", server.Url("trial"));
        settings.Set("replaysTestKey", "cafecafecafe");
        Build("<Object><DevelopOptions/></Object>");
    }

    void AnswerWith(Answer answer) {
        server.answer = [answer](const std::string&) { return answer; };
    }

    // Lambdas in the routine may capture the caller's locals by reference, because this returns
    // only when the routine is over. A routine that never ended would keep the test here.
    void Finish(Routine routine) {
        const RoutineHandle handle = Scheduler::I->Start(this, std::move(routine));
        while (handle.IsRunning()) {
            RunFrames(1);
        }
    }

    /// The names that were loaded, or "none" for each report of a failure.
    std::string Download(ReplayCloudClient& client) {
        std::string outcome;
        const auto note = [&](const ReplayList& replays) {
            for (const auto& replay : replays) {
                outcome += replay->playerName;
            }
        };
        // The 2 is the player's own spawn: the form asks for spawns 0, 1, 3, 4 and 5, which is 0
        // to 5 without it. The 77 goes out as the trophies.
        Finish(client.DownloadReplaysForLevel("forest_e2", {3, 4, 0, -1, 12}, 2, 77, note, [&] { outcome += "none"; }));
        return outcome;
    }

    Settings settings;
    Console console;
    LogCapture log;
    ReplayServer server;
};

TEST_F(CloudClientsTest, ADownloadSendsItsFieldsInOrderAndSortsTheReply) {
    auto reply = nlohmann::json::parse(ReplyWith(FiveReplays()));
    // The indexes are now 2, 1, 10, 3 and 4. Sorted as text they run 1, 10, 2, 3, 4, which gives
    // BCADE, while sorting by number would give BADEC.
    reply[0]["oppIndex"] = "2";
    reply[2]["oppIndex"] = "10";
    AnswerWith({reply.dump()});
    DevelopOptions::I->ReplaysEnv = Environments::Test;
    ReplayCloudClient client;
    EXPECT_EQ(Download(client), "BCADE");
    EXPECT_FALSE(client.isError());

    DevelopOptions::I->ReplaysEnv = Environments::Devel;
    // Six names go in and five are sent. The temporary client lives to the end of the whole
    // expression, so it outlasts the routine that Finish runs.
    Finish(ReplayCloudClient().DownloadReplaysForLevel(
        {"a", "b", "c", "d", "e", "f"}, [](ReplayList) {}, nullptr));
    EXPECT_THAT(server.forms,
                ElementsAre("/live apiKey=0123456789ab getReplaysForLevel=1 levelName=forest_e2 trophies=77 shots1=3 "
                            "shots2=4 shots3=0 shots4=-1 shots5=12 spawnPos1=0 spawnPos2=1 spawnPos3=3 spawnPos4=4 "
                            "spawnPos5=5",
                            "/trial filename1=a filename2=b filename3=c filename4=d filename5=e apiKey=cafecafecafe "
                            "getReplaysByFiles=1"));
}

TEST_F(CloudClientsTest, ABadAnswerFailsOnceWithOneLineThatHoldsNoKey) {
    std::vector<ReplayV1> offCourse = FiveReplays();
    // Only the last replay is spoilt, so a check that stops at the first would miss it. Spawn 6
    // lies just past the highest one in a request, 5.
    offCourse.back().spawnPositionIndex = 6;
    std::vector<ReplayV1> unscored = FiveReplays();
    unscored.back().shots = 0;
    // A line break in the server's text becomes a space and each character of the key an asterisk.
    // Text that isn't JSON and a reply of one replay fail alike, on the count of five; five
    // entries that can't be decoded are of no use.
    const std::vector<std::pair<Answer, std::string>> cases = {
        {{"", 404}, "Server returned 404 error with no message"},
        {{fmt::format("Wrong key\n{}", KEY), 403}, "Wrong key ************"},
        {{"<html>"}, "five replays"},
        {{ReplyWith({SmallReplay("A")})}, "five replays"},
        {{"[1, 2, 3, 4, 5]"}, "of no use"},
        {{ReplaceAll(ReplyWith(FiveReplays()), "H4sI", "AAAA")}, "of no use"},
        {{ReplyWith(offCourse)}, "spawn"},
        {{ReplyWith(unscored)}, "no score"},
    };
    ReplayCloudClient client;
    for (const auto& [answer, line] : cases) {
        AnswerWith(answer);
        EXPECT_EQ(Download(client), "none") << line;
        // Taking the lines out empties the log for the next case, so one matcher proves one line.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(line)));
    }

    // An empty body means that nothing was found. The failure callback runs, but the client holds
    // no error and the line goes to the infos.
    AnswerWith({""});
    EXPECT_EQ(Download(client), "none");
    EXPECT_FALSE(client.isError());
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.infos, AllOf(Contains("No replays found"), Each(Not(HasSubstr(KEY)))));
}

TEST_F(CloudClientsTest, ASilentOrAbsentServerIsAConnectionFailure) {
    std::promise<void> over;
    server.answer = [told = over.get_future().share()](const std::string&) {
        told.wait();
        return Answer();
    };
    ReplayCloudClient impatient;
    EXPECT_EQ(impatient.timeout, 20s);
    impatient.timeout = 50ms;
    EXPECT_EQ(Download(impatient), "none");
    // The client has given up by now, but the handler may still be waiting on its thread.
    over.set_value();
    EXPECT_EQ(impatient.errorCode, 1);

    settings.Set("replaysUrl", "");
    ReplayCloudClient lost;
    EXPECT_EQ(Download(lost), "none");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Error: Timeout"), StartsWith("Error: ")));
}

TEST_F(CloudClientsTest, InjectedFaultsTakeTheirTimeAndSendNothing) {
    AnswerWith({ReplyWith(FiveReplays())});
    ReplayCloudClient client(2, 2);
    // Both calls give the same text, so it doesn't matter which operand is evaluated first. Two
    // faults of two seconds make the 4 below, and the third download is a real one.
    EXPECT_EQ(Download(client) + Download(client), "nonenone");
    EXPECT_NEAR(clock.RealSeconds(), 4, 0.1);
    EXPECT_THAT(server.forms, IsEmpty());
    EXPECT_EQ(Download(client), "ABCDE");
}

/// The machine's own clock, under which nothing waits for the network or another thread. The test's comes back after.
class MachineClock {
    struct Restore {
        ~Restore() { Clock::I = simulated; }

        Clock* simulated = Clock::I;
    } restore;
    Clock clock;
};

TEST_F(CloudClientsTest, NoFrameWaitsForTheServer) {
    constexpr int FRAMES = 10;
    std::promise<void> framesRan;
    std::atomic<bool> wasAnsweredInTime = false;
    server.answer = [&, told = framesRan.get_future().share(), reply = ReplyWith(FiveReplays())](const std::string&) {
        // The promise is kept only after ten frames. If a frame waited for the reply, neither side
        // could go on, and the wait would end after 5 seconds with false.
        wasAnsweredInTime = told.wait_for(5s) == std::future_status::ready;
        return Answer{reply};
    };
    const MachineClock machine;
    ReplayCloudClient client;
    std::string outcome;
    const RoutineHandle download = Scheduler::I->Start(
        this, client.DownloadReplaysForLevel(
                  "forest_e2", {3, 3, 3, 3, 3}, 0, 0,
                  [&](const ReplayList& replays) { outcome = replays[0]->playerName; }, [&] { outcome = "none"; }));
    for (int frame = 0; frame < FRAMES; ++frame) {
        world.RunFrame(FRAME_SECONDS);
    }
    framesRan.set_value();
    while (download.IsRunning()) {
        world.RunFrame(FRAME_SECONDS);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(wasAnsweredInTime);
    EXPECT_EQ(outcome, "A");
}

TEST_F(CloudClientsTest, AnUploadCarriesTheRoundAndFailsOnAnyAnswer) {
    const ReplayV1 replay = SmallReplay("Zoë");
    const ReplayParameters parameters{"forest_e3", 4, 5, 7, 9, 120, true, "Zoë", ReplayV1::TYPE_NAME};
    const auto launch = std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
    clock.Advance(0.6);
    ReplayCloudClient client;
    Finish(client.UploadFile("round", replay, parameters));
    EXPECT_TRUE(client.isDone && !client.isError());
    EXPECT_THAT(server.forms, ElementsAre(fmt::format(
                                  "/live apiKey=0123456789ab putFile=round timestamp={} levelName=forest_e3 shots=4 "
                                  "spawnPosition=5 club=7 dataVersion=ReplayV1 trophies=120 playerName=Zoë "
                                  "data[data.dat,multipart/form-data]",
                                  launch + 1)));
    EXPECT_EQ(ReplayCodec::FromUpload(server.file), replay);

    // The first upload succeeded on the server's default answer. A body with text in it makes the
    // second fail with code 2, where the timeout above gave 1.
    AnswerWith({"full"});
    Finish(client.UploadFile("round", replay, parameters));
    EXPECT_EQ(client.error, "Server error: full");
    EXPECT_EQ(client.errorCode, 2);
}

TEST_F(CloudClientsTest, TheLegacyClientListsUploadsAndFlagsFiles) {
    LegacyReplayCloud client(server.Url(), "k");
    // The numbers all differ, so a swapped field shows in the forms: 3 is currTrop and 7 its
    // deviation, 4 is maxTrop and 8 its deviation.
    const ReplayParams params{"me", 1, 2, 3, 4, true, 5, 6, 7, 8};
    std::vector<std::string> names;
    const auto keep = [&](std::vector<std::string> found) { names = std::move(found); };
    AnswerWith({"one<br><br>two<br>"});
    Finish(client.GetFilenames(1, keep, nullptr));
    EXPECT_THAT(names, ElementsAre("one", "two"));
    AnswerWith({""});
    Finish(client.GetFilenames(1, 5, keep, nullptr));
    EXPECT_THAT(names, IsEmpty());

    int failures = 0;
    // Four requests get this answer, yet one line is logged. Three of them have no failure
    // callback, which the client must bear.
    AnswerWith({"busy", 500});
    Finish(client.GetFilenames(params, keep, [&] { ++failures; }));
    Finish(client.GetFilenamesLevel(2, 5, keep, nullptr));
    Finish(client.GetOfflineFilenames(params, nullptr, nullptr));
    Finish(client.FlagBadReplay("one"));
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(names, IsEmpty());
    EXPECT_THAT(log.infos, ElementsAre(StartsWith("_NET_ There was an error! - 6390")));

    const TempFolder folder;
    const std::filesystem::path path = folder.path / "round";
    ASSERT_TRUE(WriteFile(path, "bytes"));
    // The upload's timestamp is the file's time of last change, here 5000 seconds after the epoch.
    // The server still answers 500, so only what was sent is checked.
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(5000s)));
    Finish(client.UploadFile(path, params));
    EXPECT_EQ(server.file, "bytes");
    const std::string range = "level=2 currTrop=3 currDeviation=7 maxTrop=4 maxDeviation=8 tournament=1";
    EXPECT_THAT(server.forms,
                ElementsAre("/ apiKey=k findFilesByTour= tour=1", "/ apiKey=k findFilesByTourAndScore= tour=1 score=5",
                            "/ apiKey=k findFilesNoTour= " + range + " score=5 scoreDeviation=6 playerId=me",
                            "/ apiKey=k findFilesByLevelAndScore= level=2 score=5",
                            "/ apiKey=k findOfflineFiles= " + range, "/ apiKey=k flagBadReplay=one user=",
                            "/ apiKey=k putReplayFile=" + path.string() +
                                " timestamp=5000 user= tour=1 level=2 currTrop=3 maxTrop=4 tournament=1 score=5 "
                                "playerId=me data[data.dat,multipart/form-data]"));
}

}  // namespace
}  // namespace vantorel
