#pragma once
// The agenda for a terminal: the lines the start-up pop-up would show (late and today's),
// then those of the next days.

#include <string>
#include <vector>

#include "store/record.h"

namespace vestrino {

inline constexpr int kDefaultAgendaDays = 7;

// One UTF-8 line per reminder line: the date in the user's order, its marks ("LATE",
// "today", "preview for <date>") and the text without the lone mark. `table` is in file
// order; the last pop-up ran `daysSinceLastPopup` days before `today`.
std::vector<std::string> AgendaLines(const ReminderTable& table, int today, int daysSinceLastPopup,
                                     int days, bool ukDates);

}  // namespace vestrino
