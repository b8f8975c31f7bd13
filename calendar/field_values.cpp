#include "calendar/field_values.h"

#include <string>

namespace vestrino {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsPreviewByFirstDigit(const Record& row) {
    if (row.kind == RowKind::kPreview) return row.announcedDay >= 20000;
    if (row.kind != RowKind::kOtherCode) return false;
    const std::string code = CodeText(row);
    return !code.empty() && code[0] >= '2' && code[0] <= '9';
}

int AnnouncedByLeadingDigits(const Record& row) {
    if (row.kind == RowKind::kPreview) return row.announcedDay;
    // Nine digits are plenty for any day number and keep the value inside an int.
    constexpr int kCap = 999999999;
    const std::string code = CodeText(row);
    long long value = 0;
    for (size_t i = 0; i < code.size() && IsDigit(code[i]); ++i) {
        value = value * 10 + (code[i] - '0');
        if (value > kCap) return kCap;
    }
    return static_cast<int>(value);
}

}  // namespace vestrino
