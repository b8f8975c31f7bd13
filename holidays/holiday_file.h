#pragma once
// The holiday file: which holidays were ticked at the last save, one line per holiday.

#include <array>
#include <string>
#include <string_view>

#include "holidays/holiday_rules.h"
#include "store/data_files.h"

namespace vestrino {

inline constexpr char kHolidayFileName[] = "Vestrino_Holiday.ini";

using HolidayTicks = std::array<bool, kHolidayCount>;

// Line h + 1 ticks holiday h when it holds 1 (blanks around it do not matter). A missing
// line, or one holding anything else, counts as not ticked; lines past the twentieth are
// ignored.
HolidayTicks ParseHolidayFile(std::string_view bytes);
// Twenty lines " 1 " or " 0 ", each ended with CR LF.
std::string FormatHolidayFile(const HolidayTicks& ticks);

// The ticks of the holiday file in `folder`, found by name whatever its letter case. A
// missing or empty file is written with twenty zeros; a file that cannot be read or
// written counts as nothing ticked.
HolidayTicks LoadHolidayFile(const std::string& folder);
// Replaces the holiday file with `ticks`, all or nothing.
WriteResult SaveHolidayFile(const std::string& folder, const HolidayTicks& ticks);

}  // namespace vestrino
