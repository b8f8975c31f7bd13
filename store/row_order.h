#pragma once
// The file's order told from rows in the usual form, without laying them out as lines.

#include <bit>
#include <cstdint>
#include <cstring>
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
    void Add(const Record& row, bool plain) {
        if (!plain) {
            inOrder_ = false;
            return;
        }
        AddPlain(row.showDay, row.kind, row.announcedDay, row.text.view());
    }
    // The same for a plain row given by its fields; `text` must stay where it is until the
    // next row has been added. Always inline: the file's reader calls it for every line, and
    // the compiler would otherwise make it a call there.
    [[gnu::always_inline]] void AddPlain(int day, RowKind kind, int announced,
                                         std::string_view text) {
        if (!inOrder_) return;
        const Key key = KeyOf(text);
        if (day != day_ || !any_) {
            if (any_ && day < day_) {
                inOrder_ = false;
                return;
            }
            // A new day starts afresh.
            any_ = true;
            day_ = day;
            haveOne_ = false;
            haveMax_ = false;
        } else if (!FitsAfter(kind, announced, key)) {
            inOrder_ = false;
            return;
        }
        if (kind == RowKind::kOccurrence) {
            haveOne_ = true;
            Keep(lastOne_, key);
            haveMax_ = false;
        } else if (!haveMax_ || Compare(blockMax_, key) < 0) {
            haveMax_ = true;
            Keep(blockMax_, key);
        }
        Keep(previous_, key);
        previousKind_ = kind;
        previousAnnounced_ = announced;
    }
    bool inOrder() const { return inOrder_; }

  private:
    // A text as the checks compare it, kept small as every row makes one.
    struct Key {
        std::uint64_t start = 0;  // the first 8 characters, the first highest; 0 past the end
        const char* text = nullptr;
        std::uint32_t size = 0;
        bool ascii = true;  // the start's characters are all below 128, where rank and byte agree
        std::string_view view() const { return {text, size}; }
    };
    // A text's first characters as Key holds them. Returned by value, so that a key stays in
    // registers while a row is looked at.
    struct Start {
        std::uint64_t chars = 0;
        bool ascii = true;
    };
    static Key KeyOf(std::string_view text) {
        Start start;
        if (text.size() >= 8 && std::endian::native == std::endian::little) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data(), 8);
            start = {__builtin_bswap64(word), (word & 0x8080808080808080ull) == 0};
        } else {
            start = ShortStart(text);
        }
        Key key;
        key.start = start.chars;
        key.text = text.data();
        key.size = static_cast<std::uint32_t>(text.size());
        key.ascii = start.ascii;
        return key;
    }
    static Start ShortStart(std::string_view text);
    // Field by field, which keeps a key made for a row out of memory.
    static void Keep(Key& to, const Key& from) {
        to.start = from.start;
        to.text = from.text;
        to.size = from.size;
        to.ascii = from.ascii;
    }
    // The texts' order by Unicode value, as the sort compares them: <0, 0 or >0.
    static int Compare(const Key& a, const Key& b) {
        if (a.start != b.start && a.ascii && b.ascii) return a.start < b.start ? -1 : 1;
        return CompareTexts(a.view(), b.view());
    }
    static int CompareTexts(std::string_view a, std::string_view b);
    // The code field as the sort compares it: no code, then "0", then previews by their day.
    static long CodeKey(RowKind kind, int announced) {
        switch (kind) {
            case RowKind::kLone:
                return 0;
            case RowKind::kLoneDay:
                return 1;
            default:
                return 2L + announced;
        }
    }
    // The rows of one day stand as the text and code passes would leave them when each
    // occurrence stands where its text puts it, and between two occurrences the other rows
    // with the texts between theirs, ordered by code and then by text. Rows that tie must be
    // the same line, or the quicksort's placing could show.
    bool FitsAfter(RowKind kind, int announced, const Key& key) const {
        const bool one = kind == RowKind::kOccurrence;
        if (haveOne_) {
            const int order = Compare(lastOne_, key);
            if (order > 0) return false;
            // The same text as the day's last occurrence: only that very line again ties.
            if (order == 0 && !(one && lastOne_.view() == key.view())) return false;
        }
        if (one) return !(haveMax_ && Compare(blockMax_, key) >= 0);
        if (previousKind_ != RowKind::kOccurrence) {
            const long previousCode = CodeKey(previousKind_, previousAnnounced_);
            const long code = CodeKey(kind, announced);
            if (previousCode != code) return previousCode < code;
            const int order = Compare(previous_, key);
            // Same code and same text: the same line.
            if (order > 0 || (order == 0 && previous_.view() != key.view())) return false;
        }
        return true;
    }

    bool inOrder_ = true;
    bool any_ = false;
    int day_ = 0;
    Key previous_;
    RowKind previousKind_ = RowKind::kOccurrence;
    int previousAnnounced_ = 0;
    bool haveOne_ = false;  // an occurrence was passed on this day
    Key lastOne_;
    bool haveMax_ = false;  // a row other than an occurrence since it
    Key blockMax_;
};

// All of `rows` plain and in the file's order: one pass.
bool PlainRowsInFileOrder(const ReminderTable& rows);

}  // namespace vestrino
