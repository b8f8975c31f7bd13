#pragma once
// Shortcuts of the line reader and writer for the store's own loops, where the lines and
// rows are known to be of the usual kind already.

#include <string>

#include "store/record.h"

namespace vestrino {

// ReadDataLine for a line as SplitDataLines gives it, which holds no line feed.
Record ReadSplitDataLine(const RowText& line);
// WriteDataLine for a row known to be plain (IsPlainRow), without checking it again.
void WritePlainDataLine(std::string& out, const Record& row);

}  // namespace vestrino
