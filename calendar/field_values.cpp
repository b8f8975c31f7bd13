#include "calendar/field_values.h"

namespace vestrino {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int LeadingNumber(const std::string& field) {
    // Nine digits are plenty for any day number and keep the value inside an int.
    constexpr int kCap = 999999999;
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    long long value = 0;
    for (; i < field.size() && IsDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > kCap) return kCap;
    }
    return static_cast<int>(value);
}

bool IsPreviewCode(const std::string& code) {
    if (code.size() != 5) return false;
    for (char c : code)
        if (!IsDigit(c)) return false;
    return true;
}

bool IsPreviewByFirstDigit(const std::string& code) {
    return !code.empty() && code[0] >= '2' && code[0] <= '9';
}

}  // namespace vestrino
