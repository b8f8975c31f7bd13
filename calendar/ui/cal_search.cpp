// The search box under the grid: each press shows the day of the next line holding the text.

#include "calendar/field_values.h"
#include "calendar/ui/cal.h"
#include "platform/colors.h"
#include "store/day_number.h"

namespace vestrino {

void Cal::Command2_Click() {
    const ReminderTable& table = state_.store.table();
    const SearchResult result = search_.FindNext(table, ToCp1252(Text2->text()));
    if (result.kind == SearchResult::Kind::NoRecord) {
        Text2->setText(QString::fromLatin1(kNoRecordText));
        return;
    }
    if (result.kind != SearchResult::Kind::Hit) return;
    const CivilDate date =
        DateOf(LeadingNumber(table[static_cast<size_t>(result.row - 1)].showDay));
    Selection& sel = state_.selection;
    sel.SelectedDay = date.day;
    sel.SelectedYear = date.year;
    sel.SelectedMonth = date.month;
    Command1_Click(date.month - 1);
}

// A press anywhere in the box empties it for a new search text.
void Cal::Text2_MouseDown() {
    Text2->clear();
}

}  // namespace vestrino
