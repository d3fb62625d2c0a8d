#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "BakeError.h"

namespace vantorel {

inline void WriteJson(const std::filesystem::path& file, const nlohmann::json& json) {
    if (!(std::ofstream(file) << json << std::endl)) {
        throw BakeError(file, "cannot be written");
    }
}

}  // namespace vantorel
