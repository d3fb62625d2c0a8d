#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {

/// What `read` makes of a record's JSON. None without the record, or when `read` throws at it, which is logged.
template <class Read>
auto LoadRecord(std::string_view key, Read read) -> std::optional<std::invoke_result_t<Read, nlohmann::json>> {
    if (const std::optional<std::string_view> text = SaveFile::I->GetRecord(key)) {
        try {
            return read(nlohmann::json::parse(*text));
        } catch (const std::exception&) {
            Log::Error("The saved record \"{}\" is damaged and starts afresh", key);
        }
    }
    return std::nullopt;
}

}  // namespace vantorel
