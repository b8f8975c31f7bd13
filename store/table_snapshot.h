#pragma once
// The reminder table read without touching the folder: for commands that only look.

#include <string>

#include "store/record.h"

namespace vestrino {

// The rows of vestrino.dat in `folder` as ReadDataFile loads them, in the order the
// file would have after SortDataFile. A missing or unreadable file gives no rows; nothing is
// created or written.
ReminderTable ReadSortedTable(const std::string& folder);

}  // namespace vestrino
