#pragma once

#include <filesystem>
#include <span>

#include "game/match/replay/ReplayV1.h"

/// Writes databases in the form that LocalReplaysProvider reads. Each file is replaced whole, or not at all.
namespace vantorel::ReplayTable {

void Write(const std::filesystem::path& file, std::span<const ReplayV1> rounds);
void Merge(const std::filesystem::path& file, std::span<const std::filesystem::path> parts);

}  // namespace vantorel::ReplayTable
