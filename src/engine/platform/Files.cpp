/*
 * Reads and writes whole files at once, reporting failure through the result, and finds the
 * program's folder through Linux's /proc.
 */
#include "engine/platform/Files.h"

#include <fstream>

namespace vantorel {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size promised also fails; an empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may show only now, before good() is asked.
    file.close();
    return file.good();
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace vantorel
