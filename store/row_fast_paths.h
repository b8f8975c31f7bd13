#pragma once
// Shortcuts of the line reader and writer for the store's own loops, where the lines and
// rows are known to be of the usual kind already.

#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace vestrino {

// ReadDataLine for a line as SplitDataLines gives it, which holds no line feed.
Record ReadSplitDataLine(const RowText& line);
class FileOrderCheck;

// The rows of the file's bytes, as SplitDataLines and ReadDataLine give them, in one scan;
// `lines`, when given, gets each row's line, `order` sees each row, and `laidOut` tells
// whether the bytes are just what the writer makes of the rows.
void ReadFileRows(const SharedBytes& bytes, ReminderTable& table,
                  std::vector<std::string_view>* lines = nullptr, FileOrderCheck* order = nullptr,
                  bool* laidOut = nullptr);
// WriteDataLine for a row known to be plain (IsPlainRow), without checking it again.
void WritePlainDataLine(std::string& out, const Record& row);
// The same for every row of `rows`, all known to be plain, one after another.
void WritePlainDataLines(std::string& out, const ReminderTable& rows);

}  // namespace vestrino
