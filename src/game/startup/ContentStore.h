#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantorel {

/// Where downloadable content comes from. All of it is baked with the game, so this store has nothing to fetch or to
/// forget; one that delivers content derives from it.
class ContentStore {
public:
    /// An operation, which the store updates while it runs.
    struct Job {
        enum class Status { Running, Succeeded, Failed };

        Status status = Status::Succeeded;

        /// From 0 to 1.
        float percentComplete = 1;
    };

    virtual ~ContentStore() = default;

    /// Fetches all that any of the labels needs.
    virtual std::shared_ptr<const Job> Download(const std::vector<std::string>& /*labels*/) {
        return std::make_shared<Job>();
    }

    /// Unloads what was downloaded, and deletes what the key needs.
    virtual std::shared_ptr<const Job> ClearCache(std::string_view /*key*/) { return std::make_shared<Job>(); }
};

}  // namespace vantorel
