#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Holds the remote configuration. Local content has a fixed one; no service is connected that could deliver another.
class CloudAssetsConfig final : public Component {
public:
    struct CloudContentConfig {
        std::string bucket;
        std::map<std::string, std::string> badges;
        std::vector<std::string> contentLabels;
    };

    /// The players who may open the debug console.
    struct DeviceIdsList {
        std::vector<std::string> ids;
    };

    /// Whether replays of each version are accepted.
    struct ReplaysConfig {
        std::map<std::string, bool> versionsRecord;
    };

    struct UserAttributes {};
    struct AppAttributes {};

    static constexpr char ANDROID_CONFIG_KEY[] = "cloud_content_android";
    static constexpr char IOS_CONFIG_KEY[] = "cloud_content_ios";
    static constexpr char CURRENT_VERSION_ANDROID_KEY[] = "current_version_android";
    static constexpr char CURRENT_VERSION_IOS_KEY[] = "current_version_ios";
    static constexpr char REPLAYS_CONFIG_ANDROID[] = "replays_config_android";
    static constexpr char REPLAYS_CONFIG_IOS[] = "replays_config_ios";
    static constexpr char CONSOLE_DEVICE_IDS[] = "console_devices";
    static constexpr char TEST_CONFIG_KEY[] = "test";

    static inline Ref<CloudAssetsConfig> I;

    static std::string_view GetConfigKey() { return ANDROID_CONFIG_KEY; }
    static std::string_view GetCurrentVersionKey() { return CURRENT_VERSION_ANDROID_KEY; }
    static std::string_view GetReplaysConfigKey() { return REPLAYS_CONFIG_ANDROID; }

    bool AreConfigsFetched() const { return areConfigsFetched; }

    // Where a configuration service joins in.
    void GetConfigs() {}
    void RetryFetchConfigs() {}
    void SetConfigEnvironment() {}
    void DeserializeCloudContentConfig() {}
    void DeserializeConsoleDeviceIds() {}
    void DeserializeAndCheckVersion() {}
    void DeserialzieReplaysConfig() {}

    /// Raised just before AreConfigsFetched turns true.
    Event<> ConfigsFetched;

    CloudContentConfig cloudContentConfig;
    DeviceIdsList consoleDeviceIds;

    /// Whether recorded rounds are uploaded.
    bool CaptureReplays = false;

    /// The service's identifiers, from the settings of the same names.
    std::string PROD_ENV_ID;
    std::string DEVEL_ENV_ID;
    std::string TEST_ENV_ID;
    std::string projectId;

    std::string bucket;
    std::string badge;
    std::string environment;

private:
    void Create() override;
    void Start() override;

    bool areConfigsFetched = false;
};

}  // namespace vantorel
