#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Service.h"
#include "engine/scene/XmlNode.h"

namespace vantorel {

/// The baked content folder, read by address: a path below it, such as "scenes/Menu.xml". Whatever is missing, damaged
/// or would lead outside the folder is a ContentError.
class Content final : public Service<Content> {
public:
    /// By default the folder "content" beside the program.
    explicit Content(std::filesystem::path folder = {});

    bool Exists(std::string_view address) const;

    /// For libraries that open files themselves.
    std::filesystem::path PathOf(std::string_view address) const;

    /// The addresses of all files below a folder, sorted.
    std::vector<std::string> List(std::string_view folderAddress) const;

    std::string Read(std::string_view address) const;
    nlohmann::json ReadJson(std::string_view address) const;

    /// Parsed once and kept. Scenes are also read on threads of their own.
    const XmlNode& ReadXml(const std::string& address);

private:
    std::filesystem::path folder;
    std::map<std::string, XmlNode> documents;
    std::mutex documentsGuard;
};

}  // namespace vantorel
