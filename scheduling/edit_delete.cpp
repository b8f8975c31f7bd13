/*
 * Builds the reminder table that results from an edit or delete by copying or filtering the given
 * table, without touching it in place. Rows are chosen by text, by numeric show day, by a preview
 * code naming the announced day, or by the set of consecutive days found with FindSets. SetText is
 * the one place a row's text changes; it also clears rawLine so the writer rebuilds the line from
 * its fields.
 */
#include "scheduling/edit_delete.h"

#include "scheduling/current_set.h"
#include "scheduling/reminder_text.h"
#include "store/day_number.h"

namespace vestrino {
namespace {

// Rows are numbered from 1, so the valid range is 1 to size; 0 and size + 1 are both rejected.
bool ValidRow(const ReminderTable& table, int row) {
    return row >= 1 && static_cast<size_t>(row) <= table.size();
}

// A row whose show day is not a number never matches.
bool ShowsOn(const Record& record, int day) {
    return record.dayIsNumber && record.showDay == day;
}

bool ShowsWithin(const Record& record, const SetInfo& set) {
    return record.dayIsNumber && record.showDay >= set.setStart && record.showDay <= set.setEnd;
}

// A preview names the day it announces in its code.
bool Announces(const Record& record, int day) {
    int announced = 0;
    // A code that does not read as a number never announces a day.
    return CodeAsNumber(record, announced) && announced == day;
}

// Keeps the rows for which `drop` is false, in their original order.
template <class Drop>
ReminderTable Without(const ReminderTable& table, Drop drop) {
    ReminderTable kept;
    kept.reserve(table.size());
    for (const Record& row : table) {
        if (!drop(row)) kept.push_back(row);
    }
    return kept;
}

// Row `row` and the preview lines that announce it: code = its show day, text = `text`.
ReminderTable WithoutRowAndPreviews(const ReminderTable& table, int row, const std::string& text) {
    // When the row's show day is not a number, no previews are matched and only the row itself
    // goes.
    const bool dated = table[row - 1].dayIsNumber;
    const int day = table[row - 1].showDay;
    ReminderTable kept;
    kept.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const Record& r = table[i];
        const bool preview = dated && r.text == text && Announces(r, day);
        // Example: row 3 shows on day 100 with text "Pay". It is dropped together with every "Pay"
        // row whose code reads 100.
        if (static_cast<int>(i) + 1 != row && !preview) kept.push_back(r);
    }
    return kept;
}

// A changed row is written from its fields, no longer from the bytes it was read with. A
// code the writer cannot make keeps its line, which names the code when the save is refused.
void SetText(Record& row, const RowText& text) {
    row.text = text;
    // Rows of kind kOtherCode keep rawLine, so their original line is still written.
    if (row.kind != RowKind::kOtherCode) row.rawLine = RowText();
}

// The set around the given day, for the rows carrying `text`.
SetInfo SetAround(const ReminderTable& table, const std::string& text, const Record& row) {
    // Start 1 is after end 0, so ShowsWithin matches no row.
    if (!row.dayIsNumber) return {false, 1, 0};  // an empty set
    return FindSets(table, text, row.showDay);
}

}  // namespace

ReminderTable EditLoneLine(const ReminderTable& table, int row, const std::string& newText) {
    if (!ValidRow(table, row)) return table;
    ReminderTable result = table;
    std::string text = FlattenToOneLine(newText);
    // Flattening comes first, so the mark check sees the one-line text.
    if (!EndsWithLoneMark(text)) text += kLoneMark;
    SetText(result[row - 1], text);
    return result;
}

ReminderTable EditWithScope(const ReminderTable& table, const ReminderTable& loaded, int row,
                            const std::string& newText, DialogAnswer scope) {
    // Both tables must hold `row`, because the reference text comes from `loaded` and the change
    // goes into `table`.
    if (!ValidRow(table, row) || !ValidRow(loaded, row)) return table;
    const RowText reference = loaded[row - 1].text;
    // A line break pasted into the edit box would split the line in the file. Every row
    // changed shares the one new text.
    const RowText text(FlattenToOneLine(newText));
    ReminderTable result = table;
    // `loaded` may be shorter than `table`; rows past its end are never chosen by All or
    // CurrentSet.
    auto loadedText = [&](size_t i) -> const RowText* {
        return i < loaded.size() ? &loaded[i].text : nullptr;
    };
    switch (scope) {
        case DialogAnswer::All:
            for (size_t i = 0; i < result.size(); ++i) {
                const RowText* was = loadedText(i);
                if (was && *was == reference) SetText(result[i], text);
            }
            break;
        case DialogAnswer::One:
            SetText(result[row - 1], text);
            break;
        case DialogAnswer::CurrentSet: {
            // The set is found in the current table, around the current row's show day, using the
            // loaded reference text.
            const SetInfo set = SetAround(table, reference.str(), table[row - 1]);
            for (size_t i = 0; i < result.size(); ++i) {
                const RowText* was = loadedText(i);
                if (was && *was == reference && ShowsWithin(table[i], set))
                    SetText(result[i], text);
            }
            break;
        }
        default:
            break;
    }
    return result;
}

ReminderTable DeleteLoneLine(const ReminderTable& table, int row) {
    if (!ValidRow(table, row)) return table;
    std::string plainText = table[row - 1].text.str();
    // Dropping the mark lets the previews match, since they carry the text without it.
    if (EndsWithLoneMark(plainText)) plainText.pop_back();
    return WithoutRowAndPreviews(table, row, plainText);
}

ReminderTable DeleteWithScope(const ReminderTable& table, int row, const std::string& referenceText,
                              DialogAnswer scope) {
    if (!ValidRow(table, row)) return table;
    const Record& shown = table[row - 1];
    switch (scope) {
        case DialogAnswer::All:
            // All uses `row` only for the range check.
            return Without(table, [&](const Record& r) { return r.text == referenceText; });
        case DialogAnswer::One:
            return WithoutRowAndPreviews(table, row, referenceText);
        case DialogAnswer::CurrentSet: {
            const SetInfo set = SetAround(table, referenceText, shown);
            return Without(table, [&](const Record& r) {
                return r.text == referenceText && ShowsWithin(r, set);
            });
        }
        default:
            return table;
    }
}

ReminderTable MarkLastLineLone(const ReminderTable& table, const std::string& deletedText) {
    size_t found = table.size();
    int count = 0;
    // The loop stops at the second match, so count is 1 only when exactly one row carries the
    // text.
    for (size_t i = 0; i < table.size() && count < 2; ++i) {
        if (table[i].text == deletedText) {
            found = i;
            ++count;
        }
    }
    if (count != 1) return table;
    ReminderTable result = table;
    result[found].kind = RowKind::kLone;
    result[found].announcedDay = 0;
    SetText(result[found], result[found].text + std::string(1, kLoneMark));
    return result;
}

ReminderTable PopupDeleteLone(const ReminderTable& table, int showDay, const std::string& text) {
    // Previews of this text lie on earlier days, so they do not match and stay.
    return Without(table, [&](const Record& r) { return r.text == text && ShowsOn(r, showDay); });
}

ReminderTable PopupDeleteWithScope(const ReminderTable& table, int showDay, const std::string& text,
                                   DialogAnswer scope) {
    switch (scope) {
        case DialogAnswer::All:
            return Without(table, [&](const Record& r) { return r.text == text; });
        case DialogAnswer::One:
            return PopupDeleteLone(table, showDay, text);
        case DialogAnswer::CurrentSet: {
            // The set is found around `showDay` directly; if no row with the text shows on that
            // day, the set is that day alone.
            const SetInfo set = FindSets(table, text, showDay);
            return Without(table,
                           [&](const Record& r) { return r.text == text && ShowsWithin(r, set); });
        }
        default:
            return table;
    }
}

}  // namespace vestrino
