#include "store/record.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

namespace vestrino {

SharedBytes::SharedBytes(std::string bytes) : block_(new Block{1, std::move(bytes)}) {}

std::string_view SharedBytes::view() const {
    return block_ ? std::string_view(block_->bytes) : std::string_view();
}

RowText::RowText(std::string_view text) {
    if (text.empty()) return;
    owner_ = SharedBytes(std::string(text));
    const std::string_view own = owner_.view();
    data_ = own.data();
    size_ = static_cast<std::uint32_t>(own.size());
    plain_ = own.front() != ' ' && own.back() != ' ' &&
             !std::memchr(own.data(), '\n', own.size()) &&
             !std::memchr(own.data(), '\r', own.size());
}

RowText RowText::Part(std::size_t from, std::size_t count) const {
    RowText part = *this;
    const std::string_view piece = view().substr(std::min(from, view().size()), count);
    part.data_ = piece.data();
    part.size_ = static_cast<std::uint32_t>(piece.size());
    // A part of a plain text holds no line break, but may start or end with a blank.
    part.plain_ = plain_ && (piece.empty() || (piece.front() != ' ' && piece.back() != ' '));
    return part;
}

std::ostream& operator<<(std::ostream& out, const RowText& text) {
    return out << text.view();
}

std::string operator+(const RowText& a, std::string_view b) {
    std::string joined = a.str();
    joined += b;
    return joined;
}

std::string operator+(std::string_view a, const RowText& b) {
    std::string joined(a);
    joined += b.view();
    return joined;
}

Record MakeRecord(int showDay, RowKind kind, std::string_view text, int announcedDay) {
    Record row;
    row.showDay = showDay;
    row.kind = kind;
    row.announcedDay = kind == RowKind::kPreview ? announcedDay : 0;
    row.text = RowText(text);
    return row;
}

}  // namespace vestrino
