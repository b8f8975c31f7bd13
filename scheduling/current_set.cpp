#include "scheduling/current_set.h"

#include <cstdlib>
#include <vector>

#include "store/day_number.h"

namespace vestrino {

SetInfo FindSets(const ReminderTable& table, const std::string& referenceText, int showDay) {
    // The show days of the text, in table order (the table is in date order, apart from
    // a file of two lines, which is never re-ordered).
    std::vector<long long> days;
    for (const Record& row : table) {
        if (row.dayIsNumber && row.text == referenceText) days.push_back(row.showDay);
    }

    SetInfo info;
    for (size_t j = 0; j + 1 < days.size(); ++j) {
        if (days[j + 1] > days[j] + 1) {
            info.severalSets = true;
            break;
        }
    }

    info.setStart = showDay;
    info.setEnd = showDay;
    size_t j = 0;
    while (j < days.size() && days[j] != showDay) ++j;
    if (j == days.size()) return info;

    // A set ends where the next day differs by more than one, or where the list ends.
    size_t end = j;
    while (end + 1 < days.size() && std::llabs(days[end + 1] - days[end]) <= 1) ++end;
    size_t start = j;
    while (start > 0 && std::llabs(days[start] - days[start - 1]) < 2) --start;
    info.setStart = static_cast<int>(days[start]);
    info.setEnd = static_cast<int>(days[end]);
    return info;
}

}  // namespace vestrino
