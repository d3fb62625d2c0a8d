/*
 * Reads and writes JSON files, turning failures into a BakeError that names the file.
 */
#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "BakeError.h"

namespace vantorel {

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(std::ifstream(file));
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(file, error.what());
    }
}

inline void WriteJson(const std::filesystem::path& file, const nlohmann::json& json) {
    // Ending with std::endl flushes the stream, so a failed write shows in this check.
    if (!(std::ofstream(file) << json << std::endl)) {
        throw BakeError(file, "cannot be written");
    }
}

}  // namespace vantorel
