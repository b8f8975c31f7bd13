/*
 * Reads today's local day number and whether a non-empty environment variable names a display.
 */
#include "platform/system/session.h"

#include <cstdlib>
#include <ctime>

#include "store/day_number.h"

namespace vestrino {
namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

int TodayFromSystemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool DisplayNamed() {
#if defined(__APPLE__)
    return true;  // the system's own window server
#endif
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("QT_QPA_PLATFORM");
}

}  // namespace vestrino
