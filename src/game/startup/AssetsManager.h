#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/startup/ContentStore.h"

namespace vantorel {

/// Checks whether the downloadable content needs an update, and downloads it.
class AssetsManager final : public Component {
public:
    static constexpr int BYTES_PER_MEGABYTE = 1024 * 1024;

    static inline Ref<AssetsManager> I;

    void Describe(Fields& fields) override;

    /// Local content needs no update. For any other the check waits for OnCheckForUpdateCompleted.
    void CheckForUpdate();

    /// Takes a content service's answer: the size of the update, or none if the query failed.
    void OnCheckForUpdateCompleted(std::optional<std::int64_t> bytes);
    void DownloadUpdate() { StartRoutine(Download()); }
    void ClearContentCache() { StartRoutine(ClearCache()); }

    /// With whether an update must be downloaded.
    Event<bool> CheckForUpdateComplete;

    /// Each frame of a download, from 0 to 1.
    Event<float> UpdateProgress;
    Event<bool> UpdateComplete;

    std::unique_ptr<ContentStore> store = std::make_unique<ContentStore>();
    bool UpdateProcessStarted = false;
    bool UpdateCheckDone = false;
    bool UpdateNeeded = false;

    /// In megabytes.
    float UpdateSize = 0;

    /// Stays set after a download that failed.
    bool Updating = false;

    /// No update is pending.
    bool UpdateProcessDone = false;

private:
    void Create() override { I = this; }
    void Start() override;

    void CompleteCheck(bool isNeeded);
    void CheckAgainLater();
    Routine CheckLocally();
    Routine Download();
    Routine ClearCache();

    bool clearCacheAtStartup = false;
};

}  // namespace vantorel
