/*
 * Writer builds a placeable metafile. Each drawing call appends one little-endian record to
 * records_, objects take slots through TakeSlot and free them in Delete, and Finish adds the end
 * record and puts both headers in front. The header's slot count is the most slots ever in use at
 * once; Finish must come last.
 */
#include "platform/wmf_format.h"

#include <algorithm>

namespace vestrino::wmf {
namespace {

void PutWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutDoubleWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t Signed(int value) {
    // Narrows to 16 bits and keeps the bit pattern: -1 is written as 0xFFFF, and 40000, beyond the
    // signed range, becomes 0x9C40, which reads back as -25536.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

}  // namespace

std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header) {
    std::uint16_t sum = 0;
    // Only whole words within the first 20 bytes count, so a longer span, such as a complete
    // header, gives the same sum.
    for (std::size_t i = 0; i + 1 < header.size() && i < 20; i += 2) sum ^= Word(&header[i]);
    return sum;
}

Writer::Writer(PlaceableHeader bounds) : bounds_(bounds) {}

void Writer::Record(Function function, std::span<const std::uint16_t> params) {
    // The size in words also covers the four-byte size and the function word: a Rectangle with
    // four parameters takes 7 words.
    const auto words = static_cast<std::uint32_t>(3 + params.size());
    largestRecordWords_ = std::max(largestRecordWords_, words);
    PutDoubleWord(records_, words);
    PutWord(records_, function);
    for (std::uint16_t p : params) PutWord(records_, p);
}

std::uint16_t Writer::TakeSlot() {
    // The lowest free slot is reused first, so a pen created after deleting slot 0 takes slot 0
    // again.
    auto free = std::find(slotsInUse_.begin(), slotsInUse_.end(), false);
    if (free == slotsInUse_.end()) {
        slotsInUse_.push_back(true);
        return static_cast<std::uint16_t>(slotsInUse_.size() - 1);
    }
    *free = true;
    return static_cast<std::uint16_t>(free - slotsInUse_.begin());
}

// Coordinates go y first, as the records store them.
void Writer::SetWindowOrg(int x, int y) {
    const std::uint16_t p[] = {Signed(y), Signed(x)};
    Record(kSetWindowOrg, p);
}

void Writer::SetWindowExt(int width, int height) {
    const std::uint16_t p[] = {Signed(height), Signed(width)};
    Record(kSetWindowExt, p);
}

std::uint16_t Writer::CreateBrush(std::uint32_t color, std::uint16_t style) {
    const std::uint16_t p[] = {style, static_cast<std::uint16_t>(color & 0xFFFF),
                               static_cast<std::uint16_t>(color >> 16), 0};
    Record(kCreateBrushIndirect, p);
    return TakeSlot();
}

std::uint16_t Writer::CreatePen(std::uint32_t color, int width, std::uint16_t style) {
    const std::uint16_t p[] = {style, Signed(width), 0, static_cast<std::uint16_t>(color & 0xFFFF),
                               static_cast<std::uint16_t>(color >> 16)};
    Record(kCreatePenIndirect, p);
    return TakeSlot();
}

void Writer::Select(std::uint16_t slot) {
    const std::uint16_t p[] = {slot};
    Record(kSelectObject, p);
}

void Writer::Delete(std::uint16_t slot) {
    const std::uint16_t p[] = {slot};
    Record(kDeleteObject, p);
    if (slot < slotsInUse_.size()) slotsInUse_[slot] = false;
}

void Writer::Rectangle(int left, int top, int right, int bottom) {
    const std::uint16_t p[] = {Signed(bottom), Signed(right), Signed(top), Signed(left)};
    Record(kRectangle, p);
}

void Writer::Ellipse(int left, int top, int right, int bottom) {
    const std::uint16_t p[] = {Signed(bottom), Signed(right), Signed(top), Signed(left)};
    Record(kEllipse, p);
}

void Writer::Polygon(std::span<const Point> points) {
    std::vector<std::uint16_t> p;
    p.reserve(1 + points.size() * 2);
    // The count comes first, then x and y of each point; n points make 1 + 2n parameters.
    p.push_back(static_cast<std::uint16_t>(points.size()));
    for (const Point& pt : points) {
        p.push_back(Signed(pt.x));
        p.push_back(Signed(pt.y));
    }
    Record(kPolygon, p);
}

std::vector<std::uint8_t> Writer::Finish() {
    Record(kEof, {});

    std::vector<std::uint8_t> out;
    out.reserve(kHeadersBytes + records_.size());
    PutDoubleWord(out, kPlaceableKey);
    PutWord(out, 0);  // handle, unused on disk
    PutWord(out, Signed(bounds_.left));
    PutWord(out, Signed(bounds_.top));
    PutWord(out, Signed(bounds_.right));
    PutWord(out, Signed(bounds_.bottom));
    PutWord(out, bounds_.unitsPerInch);
    PutDoubleWord(out, 0);  // reserved
    // At this point out holds exactly the first 20 bytes, so the checksum covers the whole
    // placeable header before its own word.
    PutWord(out, PlaceableChecksum(out));

    // The file size in the standard header counts that header and the records, but not the 22-byte
    // placeable header.
    const auto totalWords =
        static_cast<std::uint32_t>((kStandardHeaderBytes + records_.size()) / 2);
    PutWord(out, 1);       // memory metafile
    PutWord(out, 9);       // header size in words
    PutWord(out, 0x0300);  // version
    PutDoubleWord(out, totalWords);
    // slotsInUse_ never shrinks, so its size is the most slots ever in use at once.
    PutWord(out, static_cast<std::uint16_t>(slotsInUse_.size()));
    PutDoubleWord(out, largestRecordWords_);
    PutWord(out, 0);  // no parameters
    out.insert(out.end(), records_.begin(), records_.end());
    return out;
}

}  // namespace vestrino::wmf
