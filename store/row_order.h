#pragma once
// The file's order told from rows in the usual form, without laying them out as lines.

#include <cstdint>
#include <string_view>

#include "store/record.h"

namespace vestrino {

// Looks at rows one after another, as they stand in a table, and tells whether they stand
// exactly in the order the sort would give their lines: by day, and within each day as the
// text and code passes leave them, with no rows whose place only the program's quicksort
// decides. Only plain rows (IsPlainRow) are taken for in order; any other row is not.
class FileOrderCheck {
  public:
    // `row` and `plain` (IsPlainRow(row)); the row's text must stay where it is until the
    // next row has been added.
    void Add(const Record& row, bool plain);
    // The same for a plain row given by its fields; `text` must stay where it is until the
    // next row has been added.
    void AddPlain(int day, RowKind kind, int announced, std::string_view text);
    bool inOrder() const { return inOrder_; }

  private:
    // What the next rows are compared with, kept small because it is copied for every row:
    // the occurrence mark and the code are told from the kind when needed.
    struct Seen {
        int day = 0;
        int announced = 0;
        RowKind kind = RowKind::kOccurrence;
        bool asciiStart =
            true;  // the start's characters are all below 128, where rank and byte agree
        std::uint64_t start = 0;  // the first 8 characters, the first highest; 0 past the end
        std::string_view text;
        bool one() const { return kind == RowKind::kOccurrence; }
    };
    bool FitsAfter(const Seen& row) const;

    bool inOrder_ = true;
    bool any_ = false;
    Seen previous_;
    bool haveOne_ = false;  // an occurrence was passed on this day
    Seen lastOne_;
    bool haveMax_ = false;  // a row other than an occurrence since it
    Seen blockMax_;
};

// All of `rows` plain and in the file's order: one pass.
bool PlainRowsInFileOrder(const ReminderTable& rows);

}  // namespace vestrino
