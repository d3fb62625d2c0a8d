#pragma once

#include <any>
#include <map>
#include <string>

namespace vantorel {

/// Where the game reports what players do. No service is connected, so nothing leaves the device.
class AnalyticsController {
public:
    /// A value is an int, a std::string or further Parameters.
    using Parameters = std::map<std::string, std::any>;

    static void Send(std::string_view /*name*/, const Parameters& /*data*/ = {}) {}
};

}  // namespace vantorel
