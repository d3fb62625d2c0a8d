#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace vantorel {

/// The machine that the game runs on.
class Device final : public Service<Device> {
public:
    /// A desktop never reports carrier data.
    enum class Network { None, CarrierData, Local };

    explicit Device(std::filesystem::path dataFolder = DefaultDataFolder());

    /// $XDG_DATA_HOME/vantorel.
    static std::filesystem::path DefaultDataFolder();

    /// The player's folder.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    std::string Model() const;
    std::string System() const;

    /// Drawn at random when first asked for and kept in the save file, so it tells nothing about the machine.
    std::string Id() const;

    /// The machine's memory in megabytes; 0 when that is unknown.
    int MemoryMegabytes() const;

    /// On the disk of the player's folder; 0 when that is unknown.
    std::uintmax_t FreeBytes() const;

    /// Always Local under a simulated clock.
    Network Reachability() const;

    /// A desktop has nothing to shake: this only raises Vibrated.
    void Vibrate() const { Vibrated.Raise(); }

    /// Opens a link or a mail. Under a simulated clock this only raises UrlOpened. False, and logged, when it fails.
    bool OpenUrl(const std::string& url) const;

    /// The game ends after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    Event<> Vibrated;
    Event<std::string_view> UrlOpened;

private:
    std::filesystem::path dataFolder;
    bool isQuitRequested = false;
};

}  // namespace vantorel
