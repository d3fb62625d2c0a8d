/*
 * Holds a non-blocking exclusive flock on the folder itself through an open descriptor; closing
 * that releases it.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantorel {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code shownByTheFirstWrite;
    std::filesystem::create_directories(folder, shownByTheFirstWrite);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere throws; other failures let the game start unclaimed.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Another copy of the game is already running on " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

}  // namespace vantorel
