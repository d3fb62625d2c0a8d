#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vantorel {

/// A new empty folder that is removed again with all that it holds.
class TempFolder {
public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Make();

private:
    static std::filesystem::path Make() {
        std::string pattern = std::filesystem::temp_directory_path() / "vantorel-XXXXXX";
        return mkdtemp(pattern.data());
    }
};

}  // namespace vantorel
