/*
 * Plays the way from launch through the loading intro to the home screen, together with the
 * notices and small windows that can appear on it. A fake content store lets a test decide when a
 * download advances, fails or succeeds. The download tests share one path: reach the update gate,
 * report an update's size, move the job along and expect the home screen. The other tests drive
 * windows with taps and the back key.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "game/data/TemporaryStorage.h"
#include "game/startup/AssetsManager.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/menus/notices/RateUsWindow.h"
#include "game/ui/menus/notices/TicketsWindow.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

using Reason = Loading::PauseReason;
using Status = ContentStore::Job::Status;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A store whose downloads the test moves along.
struct SlowStore final : ContentStore {
    // The caller gets a read-only view of the same job that the test changes through `job`. That
    // pointer is null until the first download, and a later download replaces it with a fresh
    // running job, so read it through the store each time.
    std::shared_ptr<const Job> Download(const std::vector<std::string>&) override {
        job = std::make_shared<Job>(Job{Status::Running, 0});
        return job;
    }

    std::shared_ptr<Job> job;
};

class IntroTest : public MatchTest {
protected:
    /// Logs in as local content does, and then plays the intro as far as the gate that waits for an update.
    SlowStore& ReachUpdateGate() {
        Start().RunFrames(1);
        DevelopOptions::I->AssetsEnv = DevelopOptions::Environments::Test;
        AssetsManager::I->store = std::make_unique<SlowStore>();
        driver->Wait(10);
        // The cast holds because this type was installed above; the reference lasts as long as
        // AssetsManager keeps that store.
        return static_cast<SlowStore&>(*AssetsManager::I->store);
    }
};

TEST_F(IntroTest, WithoutALoginTheNoticeComesBackAndTheMenuNever) {
    launch.settings = {"AssetsEnv=Prod"};
    Start().Wait(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second pass proves that the notice comes back after the first tap has closed it.
        TapWhenShown("Action");
        EXPECT_THAT(Windows(), IsEmpty());
        driver->Wait(1);
    }
    driver->Wait(10);
    driver->Run("key back");
    EXPECT_THAT(Windows(), ElementsAre("CloudInfoWindow"));
    EXPECT_FALSE(HomeScreen::I);
}

TEST_F(IntroTest, TheFirstDownloadFillsTheBarOnceForEachPartAndSurvivesAFailure) {
    SlowStore& store = ReachUpdateGate();
    EXPECT_EQ(TextOf("Status"), "Checking for updates");
    AssetsManager::I->OnCheckForUpdateCompleted(AssetsManager::BYTES_PER_MEGABYTE);
    // The size is reported in bytes and kept in megabytes, so one megabyte's worth gives 1.
    EXPECT_EQ(AssetsManager::I->UpdateSize, 1);

    // The percentage is that of the current part, not of the whole download: 0.151 of the whole
    // reads 50%, and 0.9876 reads 75%.
    const std::tuple<float, const char*, const char*> steps[] = {{0, "Planting the forest", "0%"},
                                                                 {0.151f, "Raking the desert", "50%"},
                                                                 {0.9876f, "Lighting the fireworks", "75%"}};
    for (const auto& [progress, status, percentage] : steps) {
        store.job->percentComplete = progress;
        driver->Wait(0.5);
        EXPECT_EQ(TextOf("Status"), status);
        EXPECT_EQ(TextOf("Intro/Bar/Progress"), percentage);
    }
    EXPECT_EQ(Loading::I->GetCurrentFakeDownloadPart(1.001f), 8);

    store.job->status = Status::Failed;
    driver->Wait(3);
    EXPECT_THAT(TextOf("Status"), HasSubstr("failed"));
    // A failure leaves the check open, so the next report can start a new download.
    EXPECT_FALSE(AssetsManager::I->UpdateCheckDone);
    AssetsManager::I->OnCheckForUpdateCompleted(AssetsManager::BYTES_PER_MEGABYTE);
    store.job->status = Status::Succeeded;
    AwaitHome();
}

TEST_F(IntroTest, ADownloadThatSucceedsAfterAllLiftsTheLackOfSpace) {
    SlowStore& store = ReachUpdateGate();
    // No device has room for the largest 64-bit size.
    AssetsManager::I->OnCheckForUpdateCompleted(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(CloudInfoWindow::I->type, Reason::NotEnoughSpace);
    TapWhenShown("Action");
    Loading::I->ContinueLoading(Reason::DownloadUpdate);
    driver->Wait(5);
    EXPECT_TRUE(Loading::I->IsLoadingActive());
    store.job->status = Status::Succeeded;
    AwaitHome();
}

TEST_F(IntroTest, ANoticeGivesWayOnlyToAMoreImportantOne) {
    launch.settings = {"webUrl=https://store.example/vantorel"};
    Launch();
    std::vector<std::string> opened;
    Device::I->UrlOpened.Subscribe(this, [&opened](std::string_view url) { opened.emplace_back(url); });
    CloudInfoWindow& notice = *CloudInfoWindow::I;
    notice.Init(Reason::ConnectionLost, 0);
    notice.Init(Reason::DownloadUpdate, 12.2f);
    // The download notice has replaced the lost connection and must now outlast it. The text
    // proves both that and the rounding up: 12.2 is shown as 13.
    notice.Init(Reason::ConnectionLost, 0);
    driver->Wait(0.5);
    EXPECT_THAT(TextOf("Notice/Panel/Body/Paragraph"), HasSubstr(" 13 MB"));
    notice.Init(Reason::NewVersion, 0);
    TapWhenShown("Action");
    EXPECT_THAT(opened, ElementsAre("https://store.example/vantorel"));
    EXPECT_THAT(Windows(), ElementsAre("CloudInfoWindow"));
}

TEST_F(IntroTest, TheBackKeyCannotHoldASecondIntro) {
    Launch();
    CloudInfoWindow::I->Init(Reason::ConnectionLost, 0);
    TapWhenShown("Action");
    driver->Wait(1);
    // The tap has set the loading going again, and the back key lands in the middle of it.
    driver->Run("key back");
    AwaitHome();
}

TEST_F(IntroTest, TheTicketsLeadToTheNextMatch) {
    Launch();
    SharedWindowManager::Open<TicketsWindow>();
    TapWhenShown("Enter");
    EXPECT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
}

TEST_F(IntroTest, TheRatingPromptOutlastsATapBesideItAndRemembersAYes) {
    Launch();
    DevelopOptions::I->AssetsEnv = DevelopOptions::Environments::Test;
    SharedWindowManager::Open<RateUsWindow>();
    driver->Wait(1);
    // Had this tap closed the prompt, there would be no Rate button left to tap.
    driver->Tap(Vec2(270, 100));
    TapWhenShown("Rate");
    EXPECT_TRUE(TemporaryStorage::I->RateUsAccepted);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(IntroTest, TheBackKeyOffersToQuit) {
    Launch();
    // Unlike in the rating test, the Test environment is not chosen here, and the prompt does not
    // open.
    EXPECT_EQ(SharedWindowManager::Open<RateUsWindow>(), nullptr);
    driver->Run("key back");
    TapWhenShown("Stay");
    driver->Wait(0.5);
    EXPECT_FALSE(driver->HasQuit());
    driver->Run("key back");
    TapWhenShown("Leave");
    EXPECT_TRUE(driver->HasQuit());
}

}  // namespace
}  // namespace vantorel
