#pragma once
// The search box under the grid: each press finds the next line whose text holds the
// search text.

#include <string>

#include "store/record.h"

namespace vestrino {

inline constexpr const char* kNoRecordText = "No Record";

struct SearchResult {
    enum class Kind {
        Nothing,   // nothing to do: empty search text, empty table, or nothing left after
                   // the last hit (no message, no wrap-around)
        Hit,       // show the day of `row`
        NoRecord,  // put "No Record" into the search box
    };
    Kind kind = Kind::Nothing;
    int row = 0;  // the hit row, from 1
};

class ReminderSearch {
  public:
    // One press: with the text of the last hit, goes on after that row; with any other text,
    // starts at row 1. Letter case is ignored (Windows-1252 letters included); every kind of
    // line is searched.
    SearchResult FindNext(const ReminderTable& table, const std::string& searchText);

    const std::string& lastSearchText() const { return lastSearchText_; }
    int lastFoundRow() const { return lastFoundRow_; }

  private:
    // Change only on a hit.
    std::string lastSearchText_;
    int lastFoundRow_ = 0;
};

}  // namespace vestrino
