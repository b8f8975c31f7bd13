/*
 * Sets TZ for its lifetime and calls tzset so local-time functions see it. The destructor restores
 * the earlier value, or unsets TZ if there was none. Copying is deleted so restoration happens
 * once.
 */
#pragma once
// Sets the process's local time zone (TZ) while it lives.

#include <cstdlib>
#include <ctime>
#include <string>

namespace vestrino::testing {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied out because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (hadZone_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::string saved_;
    bool hadZone_ = false;
};

}  // namespace vestrino::testing
