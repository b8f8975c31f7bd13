/*
 * Reads the reminder file and returns its rows in sorted file order without writing: the lines are
 * split, FileOrder ranks them, and each line is parsed in that order.
 */
#include "store/table_snapshot.h"

#include "store/data_files.h"
#include "store/data_lines.h"
#include "store/reminder_store.h"
#include "store/table_order.h"

namespace vestrino {

ReminderTable ReadSortedTable(const std::string& folder) {
    std::string read;
    if (ReadWholeFile(ResolveFilePath(folder, kDataFileName), read) != ReadStatus::kRead) return {};
    const SharedBytes bytes(std::move(read));
    // The lines are views into bytes, which must outlive them.
    const std::vector<std::string_view> lines = SplitDataLines(bytes.view());
    ReminderTable table;
    table.reserve(lines.size());
    for (const std::size_t i : FileOrder(lines))
        table.push_back(ReadDataLine(RowText(bytes, lines[i])));
    return table;
}

}  // namespace vestrino
