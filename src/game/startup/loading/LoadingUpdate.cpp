/*
 * Acts on the outcome of the check for an asset update: loading goes on, a window tells what holds
 * it up, or the download starts. While a download runs, its one overall progress is spread over a
 * list of named parts, each of which fills the bar from empty to full. InitDownloadFakeParts must
 * have filled that list before the first progress report, which indexes it.
 */
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/startup/AnalyticsController.h"
#include "game/startup/AssetsManager.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {

// Finds the last part whose start lies below the progress. With the nine parts, 0.3 is past the
// starts 0.05 and 0.25 but not 0.35, so the result is 2. The cap at the last index holds even if
// the summed floats fall short of 1.
int Loading::GetCurrentFakeDownloadPart(float progress) const {
    const int last = static_cast<int>(downloadFakeParts.size()) - 1;
    int index = 0;
    while (index < last && GetTotalFakeProgressUntilPart(index + 1) < progress) {
        ++index;
    }
    return index;
}

float Loading::GetTotalFakeProgressUntilPart(int partIndex) const {
    float total = 0;
    for (int index = 0; index < partIndex; ++index) {
        total += downloadFakeParts.at(index).percent;
    }
    return total;
}

void Loading::InitDownloadFakeParts() {
    if (TemporaryStorage::I->Sessions > 1) {
        downloadFakeParts = {{1, "DownloadingUpdate"}};
        return;
    }
    // The shares add up to 1, the whole of the download.
    downloadFakeParts = {
        {0.05f, "DownloadingLevels1"}, {0.2f, "DownloadingLevels2"},  {0.1f, "DownloadingLevels3"},
        {0.1f, "DownloadingLevels4"},  {0.05f, "DownloadingLevels5"}, {0.2f, "DownloadingBalls"},
        {0.15f, "DownloadingClubs"},   {0.1f, "DownloadingTrails"},   {0.05f, "DownloadingEffects"},
    };
}

void Loading::OnCheckForUpdateComplete(bool willUpdate) {
    // The check is repeated after a failed download, which is no reason to take the menu for reloaded.
    if (!finishedLoading) {
        RequestMenu();
    }
    if (!willUpdate) {
        Helper::Translate(loadingGameText, "Loading");
        ContinueLoading(PauseReason::DownloadUpdate);
        return;
    }
    const float size = AssetsManager::I->UpdateSize;
    const auto free = Device::I->FreeBytes() / AssetsManager::BYTES_PER_MEGABYTE;
    Log::Info("Available space : {} udpate size: {}", free, size);
    if (size > static_cast<float>(free)) {
        CloudInfoWindow::I->Init(PauseReason::NotEnoughSpace, size);
        AnalyticsController::Send("not_enough_space");
    } else if (Device::I->Reachability() == Device::Network::CarrierData) {
        UpdateProgress(FULL_PROGRESS);
        CloudInfoWindow::I->Init(PauseReason::DownloadUpdate, size);
        AnalyticsController::Send("mobile_data");
    } else {
        AssetsManager::I->DownloadUpdate();
    }
}

void Loading::OnUpdateProgress(float progress) {
    const int index = GetCurrentFakeDownloadPart(progress);
    const DownloadPart& part = downloadFakeParts[index];
    Helper::Translate(loadingGameText, part.partName);
    // A progress of 0.3 is 0.05 into part 2, which spans 0.1, so the bar stands at about half of
    // FULL_PROGRESS.
    UpdateProgress(static_cast<int>((progress - GetTotalFakeProgressUntilPart(index)) / part.percent * FULL_PROGRESS));
}

void Loading::UpdateComplete(bool success) {
    Helper::Translate(loadingGameText, success ? "UpdateComplete" : "UpdateFailed");
    // Either reason may have held the loading, so both are released. A failure releases neither
    // here.
    if (success) {
        UpdateProgress(FULL_PROGRESS);
        ContinueLoading(PauseReason::DownloadUpdate);
        ContinueLoading(PauseReason::NotEnoughSpace);
        AnalyticsController::Send("download_successful");
    }
}

}  // namespace vantorel
