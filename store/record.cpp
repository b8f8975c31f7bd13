/*
 * Makes RowText values that either own a copy of a text or share a counted SharedBytes block, cuts
 * parts of them, joins them with strings and builds well-formed Records.
 */
#include "store/record.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

namespace vestrino {

SharedBytes::SharedBytes(std::string bytes) : block_(new Block{1, std::move(bytes)}) {}

// An empty text holds no block and keeps the default plain flag. A non-empty one takes the
// temporary's block, whose count is 1, and nulling the temporary's pointer means its destructor
// releases nothing.
RowText::RowText(std::string_view text) {
    if (text.empty()) return;
    SharedBytes own{std::string(text)};
    block_ = std::exchange(own.block_, nullptr);
    size_ = static_cast<std::uint32_t>(text.size()) & 0x7fffffffu;
    plain_ = text.front() != ' ' && text.back() != ' ' &&
             !std::memchr(text.data(), '\n', text.size()) &&
             !std::memchr(text.data(), '\r', text.size());
}

SharedBytes RowText::owner() const {
    SharedBytes bytes;
    bytes.block_ = block_;
    // The added sharer matches the one the returned SharedBytes will release.
    SharedBytes::Hold(block_);
    return bytes;
}

RowText RowText::Part(std::size_t from, std::size_t count) const {
    // A start past the end gives an empty part, and substr cuts `count` at the end.
    const std::string_view piece = view().substr(std::min(from, view().size()), count);
    // A part of a plain text holds no line break, but may start or end with a blank.
    const bool plain = plain_ && (piece.empty() || (piece.front() != ' ' && piece.back() != ' '));
    return RowText(owner(), piece, plain);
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
    // Only a preview keeps its announced day; every other kind stores 0 whatever is passed.
    row.announcedDay = kind == RowKind::kPreview ? announcedDay : 0;
    row.text = RowText(text);
    return row;
}

}  // namespace vestrino
