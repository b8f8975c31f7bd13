#pragma once
// Edit and delete of reminder lines. Each function returns the rows to write back, in
// table order; the caller rewrites the file from them. Rows are numbered from 1.
// A row number outside the table, or an answer that is not a scope (Cancel, OK, None),
// leaves the table as it was.

#include <string>

#include "scheduling/dialog_answer.h"
#include "store/record.h"

namespace vestrino {

// Saving an edit of a lone line: row `row` takes `newText`, kept on one line, with the
// lone mark appended when it does not already end with one.
ReminderTable EditLoneLine(const ReminderTable& table, int row, const std::string& newText);

// Saving an edit with a scope. The reference text is row `row`'s text in `loaded` (the
// texts as loaded, before the change); rows are chosen by their loaded texts:
//   All: every row whose loaded text is the reference text;
//   One: row `row` only;
//   CurrentSet: rows with the reference text whose show day lies in the set of row `row`.
// Chosen rows take `newText` as typed, kept on one line; codes and show days never change.
ReminderTable EditWithScope(const ReminderTable& table, const ReminderTable& loaded, int row,
                            const std::string& newText, DialogAnswer scope);

// Deleting a lone line: row `row` goes, with the preview lines announcing it (code = its
// show day, text = its text without the lone mark).
ReminderTable DeleteLoneLine(const ReminderTable& table, int row);

// Deleting with a scope; `referenceText` is the text now in the edit box:
//   All: every row with that text;
//   One: row `row`, and the rows with that text announcing it (its previews);
//   CurrentSet: rows with that text whose show day lies in the set of row `row`.
ReminderTable DeleteWithScope(const ReminderTable& table, int row, const std::string& referenceText,
                              DialogAnswer scope);

// After a One delete: when exactly one row still carries the deleted text, it becomes a
// lone line (code emptied, lone mark appended).
ReminderTable MarkLastLineLone(const ReminderTable& table, const std::string& deletedText);

// The start-up pop-up's delete of the record on display (show day `showDay`, text `text`).
// Lone line: the rows with that show day and that text (its previews stay).
ReminderTable PopupDeleteLone(const ReminderTable& table, int showDay, const std::string& text);
// All: every row with the text; One: the rows with that show day and text (previews
// stay); CurrentSet: rows with the text whose show day lies in the set of `showDay`.
ReminderTable PopupDeleteWithScope(const ReminderTable& table, int showDay, const std::string& text,
                                   DialogAnswer scope);

}  // namespace vestrino
