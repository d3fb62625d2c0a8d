/*
 * Checks for newer content and, as a separate step, downloads it, reporting both through events
 * and public flags. A check begins in CheckForUpdate and ends in CompleteCheck, which sets the
 * flags before it raises the event, so listeners read the new state. A failed query or download
 * leads back to CheckForUpdate after a delay.
 */
#include "game/startup/AssetsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/InternetAvailibility.h"

namespace vantorel {
namespace {

using Status = ContentStore::Job::Status;

constexpr char CACHE_KEY[] = "initialDownload";
constexpr float RETRY_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(AssetsManager);

void AssetsManager::Describe(Fields& fields) {
    fields.Add("clearCacheAtStartup", clearCacheAtStartup);
}

void AssetsManager::CheckForUpdate() {
    UpdateCheckDone = false;
    UpdateProcessStarted = true;
    if (DevelopOptions::I->AreAssetsLocal()) {
        StartRoutine(CheckLocally());
    }
}

void AssetsManager::OnCheckForUpdateCompleted(std::optional<std::int64_t> bytes) {
    // A size that arrives while the network counts as unavailable is dropped like a failed query:
    // no event is raised, and the check starts again after RETRY_SECONDS.
    if (!bytes || !InternetAvailibility::I->IsNetAvailable()) {
        Log::Info("Check for update failed");
        CheckAgainLater();
        return;
    }
    UpdateProcessStarted = false;
    if (*bytes <= 0) {
        CompleteCheck(false);
        Log::Info("No update needed");
    } else {
        // Set before CompleteCheck raises the event, so that a listener can read the size.
        // 5,242,880 bytes give 5.
        UpdateSize = static_cast<float>(*bytes) / BYTES_PER_MEGABYTE;
        CompleteCheck(true);
        Log::Info("Should perform update, size: {}", UpdateSize);
    }
}

void AssetsManager::Start() {
    // The exchange resets the flag as it reads it, so another Start would not clear the cache
    // again.
    if (std::exchange(clearCacheAtStartup, false)) {
        ClearContentCache();
    }
}

void AssetsManager::CompleteCheck(bool isNeeded) {
    UpdateCheckDone = true;
    UpdateNeeded = isNeeded;
    UpdateProcessDone = !isNeeded;
    CheckForUpdateComplete.Raise(isNeeded);
}

void AssetsManager::CheckAgainLater() {
    Delay(RETRY_SECONDS, [this] { CheckForUpdate(); });
}

Routine AssetsManager::CheckLocally() {
    // The wait keeps the event from being raised inside the call of CheckForUpdate.
    co_await NextFrame();
    CompleteCheck(false);
}

Routine AssetsManager::Download() {
    const auto downloadHandle = store->Download(CloudAssetsConfig::I->cloudContentConfig.contentLabels);
    Updating = true;
    Log::Info("Start update download");
    // A job that has already ended, such as the one the base ContentStore returns, skips the loop,
    // so UpdateProgress is not raised at all.
    while (downloadHandle->status == Status::Running) {
        UpdateProgress.Raise(downloadHandle->percentComplete);
        co_await NextFrame();
    }
    Log::Info("Download handle status : {}", EnumName(downloadHandle->status));
    const bool succeeded = downloadHandle->status == Status::Succeeded;
    Updating = !succeeded;
    UpdateComplete.Raise(succeeded);
    if (succeeded) {
        UpdateProcessDone = true;
    } else {
        // Returns to the check and not straight to the download, so that need and size are worked
        // out anew.
        CheckAgainLater();
    }
}

Routine AssetsManager::ClearCache() {
    const auto job = store->ClearCache(CACHE_KEY);
    co_await Until([&job] { return job->status != Status::Running; });
    Log::Info("{}", job->status == Status::Succeeded ? "Content cache cleared" : "Clear cache failed");
}

}  // namespace vantorel
