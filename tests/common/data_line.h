#pragma once
// Tests and benchmarks write reminder lines as the file holds them: a blank, the show day,
// the code, blanks up to column 14, then the text from column 15.

#include <string>
#include <string_view>

#include "store/day_number.h"

namespace vestrino::testing {

// One line in the layout, without its line end. A head longer than 14 characters is kept.
inline std::string LayoutLine(std::string_view showDay, std::string_view code,
                              std::string_view text) {
    // Built with append: g++ 12 warns wrongly (-Wrestrict) on chains of string additions.
    std::string line(1, ' ');
    line.append(showDay).append(code);
    if (line.size() < 14) line.resize(14, ' ');
    line.append(text);
    return line;
}

// One line of vestrino.dat as the program writes it: the show day in five digits, CR LF.
inline std::string DataLine(int showDay, std::string_view code, std::string_view text) {
    return LayoutLine(FiveDigits(showDay), code, text).append("\r\n");
}

}  // namespace vestrino::testing
