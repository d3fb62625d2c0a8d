#pragma once

#include <cstdlib>
#include <ctime>

namespace vantorel {

/// Puts the process in a time zone such as "Europe/Berlin" while it lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) {
        setenv("TZ", name, 1);
        tzset();
    }

    ~TimeZone() {
        unsetenv("TZ");
        tzset();
    }
};

}  // namespace vantorel
