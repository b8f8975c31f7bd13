#pragma once
// One line of the reminder file and one row of the reminder table, read once into numbers.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vestrino {

// The lone mark: a TAB at the end of a text marks the only line of its reminder.
inline constexpr char kLoneMark = '\t';

// Bytes that several rows share: the file as read, whose rows hold views into it, or a text
// made in memory. The count of sharers is a plain integer: rows live on the one thread that
// reads and writes the file, and copying a table must stay cheap.
class SharedBytes {
  public:
    SharedBytes() = default;
    explicit SharedBytes(std::string bytes);
    SharedBytes(const SharedBytes& other) noexcept : block_(other.block_) { Hold(block_); }
    SharedBytes(SharedBytes&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedBytes& operator=(SharedBytes other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedBytes() { Release(block_); }

    std::string_view view() const { return block_ ? std::string_view(block_->bytes) : ""; }

  private:
    friend class RowText;
    struct Block {
        long sharers = 1;
        std::string bytes;
    };
    static void Hold(Block* block) {
        if (block) ++block->sharers;
    }
    static void Release(Block*& block) noexcept {
        if (block && --block->sharers == 0) delete block;
        block = nullptr;
    }
    Block* block_ = nullptr;
};

// A row's text (or line): a view into shared bytes, which it keeps alive. Made from a plain
// string it holds its own copy; made from the file's bytes it copies nothing. Sixteen bytes,
// as a table holds two for each of up to 32,767 rows and looks through them often.
class RowText {
  public:
    RowText() = default;
    RowText(std::string_view text);  // NOLINT: a text is a row text
    RowText(const std::string& text) : RowText(std::string_view(text)) {}
    RowText(const char* text) : RowText(std::string_view(text)) {}
    // `part` lies inside `bytes` (when `bytes` hold nothing, the text is copied). `plain`
    // says it is known to hold no line break and no blank at either end (the reader has
    // looked), which spares the writer a second look.
    // Inline: the file's reader makes one for every line.
    RowText(const SharedBytes& bytes, std::string_view part, bool plain = false) {
        if (!bytes.block_) {
            *this = RowText(part);
            return;
        }
        block_ = bytes.block_;
        SharedBytes::Hold(block_);
        offset_ = static_cast<std::uint32_t>(part.data() - block_->bytes.data());
        size_ = static_cast<std::uint32_t>(part.size()) & 0x7fffffffu;
        plain_ = plain || part.empty();
    }
    RowText(const RowText& other) noexcept
        : block_(other.block_), offset_(other.offset_), size_(other.size_), plain_(other.plain_) {
        SharedBytes::Hold(block_);
    }
    RowText(RowText&& other) noexcept
        : block_(other.block_), offset_(other.offset_), size_(other.size_), plain_(other.plain_) {
        other.block_ = nullptr;
        other.size_ = 0;
    }
    RowText& operator=(RowText other) noexcept {
        // `other` takes the old bytes away to release them; only its block matters then.
        std::swap(block_, other.block_);
        offset_ = other.offset_;
        size_ = other.size_;
        plain_ = other.plain_;
        return *this;
    }
    ~RowText() { SharedBytes::Release(block_); }

    const char* data() const { return block_ ? block_->bytes.data() + offset_ : ""; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT
    std::string str() const { return std::string(view()); }
    // The bytes this text lies in.
    SharedBytes owner() const;
    // A part of this text, sharing its bytes.
    RowText Part(std::size_t from, std::size_t count) const;

    // No line break and no blank at either end: a text the writer puts in a line as it is.
    bool plain() const { return plain_; }

    bool empty() const { return size_ == 0; }
    char front() const { return data()[0]; }
    char back() const { return data()[size_ - 1]; }
    char operator[](std::size_t i) const { return data()[i]; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size_; }

    // Texts compare by their characters alone.
    friend bool operator==(const RowText& a, const RowText& b) { return a.view() == b.view(); }
    friend bool operator==(const RowText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const RowText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const RowText& a, const char* b) { return a.view() == b; }
    friend auto operator<=>(const RowText& a, const RowText& b) { return a.view() <=> b.view(); }

  private:
    SharedBytes::Block* block_ = nullptr;
    std::uint32_t offset_ = 0;
    std::uint32_t size_ : 31 = 0;
    std::uint32_t plain_ : 1 = 1;  // an empty text is plain
};

std::ostream& operator<<(std::ostream& out, const RowText& text);
std::string operator+(const RowText& a, std::string_view b);
std::string operator+(std::string_view a, const RowText& b);

// What a line is, told by its code field.
enum class RowKind : std::uint8_t {
    kOccurrence,  // code "1"
    kLoneDay,     // code "0": the lone line of a one-day reminder
    kLone,        // no code: a lone line of any other reminder
    kPreview,     // code: the five digits of the day it announces
    kOtherCode,   // any other code; only lines that do not follow the layout hold one
};

struct Record {
    Record() = default;
    // A well-formed row whose text is `part` of `bytes`, known to be plain (the file's reader
    // makes one for every usual line).
    Record(int day, RowKind rowKind, int announced, const SharedBytes& bytes, std::string_view part)
        : showDay(day), kind(rowKind), announcedDay(announced), text(bytes, part, true) {}

    // The day on which the line shows. A day field that is no plain number reads as the
    // digits it starts with (0 when none), and dayIsNumber is false.
    int showDay = 0;
    RowKind kind = RowKind::kOccurrence;
    bool dayIsNumber = true;
    // A preview's announced day; 0 for the other kinds.
    int announcedDay = 0;
    // Windows-1252 bytes, blanks at either end removed; may end with the lone mark.
    RowText text;
    // A line that does not follow the file layout keeps its bytes here and is written back
    // exactly as it was read while its fields are those read from it; empty for every
    // well-formed line.
    RowText rawLine;

    bool operator==(const Record&) const = default;
};

// Rows are numbered from 1 in the program's procedures; row r is element r - 1.
using ReminderTable = std::vector<Record>;

// A well-formed row in memory: `code` is "1", "0", "" or the announced day's number.
Record MakeRecord(int showDay, RowKind kind, std::string_view text, int announcedDay = 0);
inline Record OccurrenceRow(int showDay, std::string_view text) {
    return MakeRecord(showDay, RowKind::kOccurrence, text);
}
inline Record PreviewRow(int showDay, int announcedDay, std::string_view text) {
    return MakeRecord(showDay, RowKind::kPreview, text, announcedDay);
}

// The code field as the table holds it, blanks removed: "1", "0", "", the five digits of the
// announced day, or whatever else stands in a line outside the layout.
std::string CodeText(const Record& row);
// The code read as a plain day number (as "1" reads 1); false for no code or another code.
bool CodeAsNumber(const Record& row, int& number);

inline bool EndsWithLoneMark(std::string_view text) {
    return !text.empty() && text.back() == kLoneMark;
}

}  // namespace vestrino
