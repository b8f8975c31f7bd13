#include "store/record.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace vestrino {

struct SharedBytes::Block {
    long sharers = 1;
    std::string bytes;
};

SharedBytes::SharedBytes(std::string bytes) : block_(new Block{1, std::move(bytes)}) {}

std::string_view SharedBytes::view() const {
    return block_ ? std::string_view(block_->bytes) : std::string_view();
}

void SharedBytes::Hold() const {
    if (block_) ++block_->sharers;
}

void SharedBytes::Release() noexcept {
    if (block_ && --block_->sharers == 0) delete block_;
    block_ = nullptr;
}

RowText::RowText(std::string_view text) {
    if (text.empty()) return;
    owner_ = SharedBytes(std::string(text));
    const std::string_view own = owner_.view();
    data_ = own.data();
    size_ = static_cast<std::uint32_t>(own.size());
}

RowText RowText::Part(std::size_t from, std::size_t count) const {
    RowText part = *this;
    const std::string_view piece = view().substr(std::min(from, view().size()), count);
    part.data_ = piece.data();
    part.size_ = static_cast<std::uint32_t>(piece.size());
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
