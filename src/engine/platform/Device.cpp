/*
 * Answers questions about the machine from system files, system calls and SDL, mostly afresh at
 * each call. Under a simulated clock the id, the network state and the opening of links no longer
 * depend on the machine, while model, system, memory and disk space still do. Outside simulation,
 * Id needs the SaveFile service to exist already.
 */
#include "engine/platform/Device.h"

#include <fstream>
#include <random>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {
namespace {

constexpr std::string_view FOLDER_NAME = "vantorel";
constexpr std::string_view ID_RECORD = "deviceId";
constexpr std::size_t ID_LENGTH = 32;

/// Empty unless the variable holds an absolute path.
std::filesystem::path FolderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable and a relative path both count as missing.
    return value && *value == '/' ? value : "";
}

}  // namespace

Device::Device(std::filesystem::path dataFolder) : Service(this), dataFolder(std::move(dataFolder)) {}

std::filesystem::path Device::DefaultDataFolder() {
    const std::filesystem::path shared = FolderInEnvironment("XDG_DATA_HOME");
    // With HOME=/home/user and no usable XDG_DATA_HOME this gives
    // /home/user/.local/share/vantorel.
    return (shared.empty() ? FolderInEnvironment("HOME") / ".local/share" : shared) / FOLDER_NAME;
}

std::string Device::Model() const {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    std::getline(file, name);
    // A file that cannot be opened leaves the name empty, so it ends up as "PC" too.
    return IsBlank(name) ? "PC" : std::string(Trim(name));
}

std::string Device::System() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Device::Id() const {
    if (IsTimeSimulated()) {
        return std::string(ID_LENGTH, '0');
    }
    // The record is stored with quotes around it, 34 characters for an id of 32, so they must go
    // before the length is compared. A missing record becomes empty and fails that comparison.
    std::string id = ReplaceAll(std::string(SaveFile::I->GetRecord(ID_RECORD).value_or("")), "\"", "");
    if (id.size() != ID_LENGTH) {
        std::random_device entropy;
        // Four numbers of 32 bits, each padded to 8 hexadecimal digits, always make up ID_LENGTH.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        SaveFile::I->SetRecord(ID_RECORD, '"' + id + '"');
    }
    return id;
}

int Device::MemoryMegabytes() const {
    return std::max(SDL_GetSystemRAM(), 0);
}

std::uintmax_t Device::FreeBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(dataFolder, error);
    return error ? 0 : space.available;
}

Device::Network Device::Reachability() const {
    ifaddrs* first = nullptr;
    // When the adapters cannot be listed, the network is assumed to be there.
    if (IsTimeSimulated() || getifaddrs(&first) != 0) {
        return Network::Local;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* adapter = first; adapter; adapter = adapter->ifa_next) {
        // Needs a running adapter that isn't the loopback, which would be up even without a
        // network.
        if ((adapter->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return Network::Local;
        }
    }
    return Network::None;
}

bool Device::OpenUrl(const std::string& url) const {
    if (!IsTimeSimulated() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("A link could not be opened: {}", SDL_GetError());
        return false;
    }
    // Reached only after a successful opening or under a simulated clock.
    UrlOpened.Raise(url);
    return true;
}

}  // namespace vantorel
