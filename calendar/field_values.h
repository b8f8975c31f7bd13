#pragma once
// How the calendar and the pop-up tell a preview line from the others.

#include "store/record.h"

namespace vestrino {

// The listing's and the pop-up's preview test: the code is a five-digit day number, whatever
// its first digit (previews of days after 20 November 2036 start with 5).
inline bool IsPreview(const Record& row) {
    return row.kind == RowKind::kPreview;
}

// The record browser's preview test: the code's first character read as a number is neither
// 0 nor 1 (no code reads as 0), so a preview of a day before 1955 is shown as an occurrence.
bool IsPreviewByFirstDigit(const Record& row);
// The day such a preview announces: the digits its code starts with.
int AnnouncedByLeadingDigits(const Record& row);

}  // namespace vestrino
