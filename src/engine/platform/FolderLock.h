#pragma once

#include <filesystem>

namespace vantorel {

/// Claims a folder against other copies of the game for as long as it, and the process, lives.
class FolderLock {
public:
    /// Creates the folder if it can. Throws a std::runtime_error when another copy holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace vantorel
