/*
 * Supplies day, month and date names from the system locale; the weekday names are converted to
 * Windows-1252 for the store's WeekdayNames.
 */
#include "platform/locale_names.h"

#include <QDate>
#include <QLocale>

#include "platform/colors.h"
#include "store/day_number.h"

namespace vestrino {

const WeekdayNames& SystemWeekdayNames() {
    // Built once, on the first call, and kept; a later change of the system locale is not seen.
    static const WeekdayNames names = [] {
        WeekdayNames result;
        const QLocale locale = QLocale::system();
        for (int i = 0; i < 7; ++i) {
            const int qtDay = i == 0 ? 7 : i;  // Qt counts Monday as 1 and Sunday as 7
            result.full[i] = ToCp1252(locale.dayName(qtDay, QLocale::LongFormat));
            result.abbreviated[i] = ToCp1252(locale.dayName(qtDay, QLocale::ShortFormat));
        }
        return result;
    }();
    return names;
}

QString SystemMonthName(int month) {
    return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
}

QString LongDateText(int dayNumber) {
    const CivilDate d = DateOf(dayNumber);
    return QLocale::system().toString(QDate(d.year, d.month, d.day), QLocale::LongFormat);
}

}  // namespace vestrino
