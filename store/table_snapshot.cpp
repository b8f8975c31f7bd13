#include "store/table_snapshot.h"

#include "store/data_files.h"
#include "store/data_lines.h"
#include "store/reminder_store.h"
#include "store/table_order.h"

namespace vestrino {

ReminderTable ReadSortedTable(const std::string& folder) {
    std::string bytes;
    if (ReadWholeFile(ResolveFilePath(folder, kDataFileName), bytes) != ReadStatus::kRead)
        return {};
    const std::vector<std::string_view> lines = SplitDataLines(bytes);
    ReminderTable table;
    table.reserve(lines.size());
    for (const std::size_t i : FileOrder(lines)) table.push_back(RowFromLine(lines[i], true));
    return table;
}

}  // namespace vestrino
