#pragma once

#include <filesystem>
#include <string>

#include "drive/Driver.h"
#include "engine/render/gl/Bitmap.h"

namespace vantorel {

/// A new player's game, without a window, started on one course to photograph it. Throws a std::runtime_error when the
/// course cannot be started or framed.
class CourseVisit {
public:
    /// The size of a course card, in pixels.
    static constexpr glm::ivec2 CARD_SIZE{512, 384};

    /// The folder keeps the run's log.
    CourseVisit(const std::filesystem::path& playerFolder, const std::string& course);

    /// As its card shows it: from high behind the tee and to one side, framed by the floor and some shore, while the
    /// flyover is still to come.
    Bitmap FromAbove();

    /// Through the play camera once the flyover has ended, as the player first sees the course.
    Bitmap FromTee(glm::ivec2 size);

    const std::string course;

private:
    Driver driver;
};

}  // namespace vantorel
