#pragma once
// Windows metafile layout shared by our writer (the skin maker) and our reader (picture
// loading). Only the handful of records our own pictures use are known here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vestrino::wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr std::size_t kPlaceableHeaderBytes = 22;
inline constexpr std::size_t kStandardHeaderBytes = 18;
inline constexpr std::size_t kHeadersBytes = kPlaceableHeaderBytes + kStandardHeaderBytes;

// Record function numbers; the high byte is the parameter count in words for the
// fixed-size records.
enum Function : std::uint16_t {
    kEof = 0x0000,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kCreatePenIndirect = 0x02FA,
    kCreateBrushIndirect = 0x02FC,
    kRectangle = 0x041B,
    kEllipse = 0x0418,
    kPolygon = 0x0324,
};

inline constexpr std::uint16_t kPenSolid = 0;
inline constexpr std::uint16_t kPenNull = 5;
inline constexpr std::uint16_t kBrushSolid = 0;
inline constexpr std::uint16_t kBrushNull = 1;

// A colour as the metafile stores it: red in the low byte, then green, then blue.
constexpr std::uint32_t ColorRef(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Bounding box and resolution from the placeable header.
struct PlaceableHeader {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::uint16_t unitsPerInch = 96;
};

// XOR of the first ten 16-bit words of the placeable header.
std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header);

// Little-endian readers; the caller checks the bounds.
inline std::uint16_t Word(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t DoubleWord(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(Word(p)) | (static_cast<std::uint32_t>(Word(p + 2)) << 16);
}

// Builds a placeable metafile in memory. Objects take the lowest free slot of the object
// table, as the reader expects.
class Writer {
  public:
    explicit Writer(PlaceableHeader bounds);

    void SetWindowOrg(int x, int y);
    void SetWindowExt(int width, int height);
    // Return the object's slot for Select and Delete.
    std::uint16_t CreateBrush(std::uint32_t color, std::uint16_t style = kBrushSolid);
    std::uint16_t CreatePen(std::uint32_t color, int width, std::uint16_t style = kPenSolid);
    void Select(std::uint16_t slot);
    void Delete(std::uint16_t slot);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const Point> points);

    // Ends the record list and returns the whole file.
    std::vector<std::uint8_t> Finish();

  private:
    void Record(Function function, std::span<const std::uint16_t> params);
    std::uint16_t TakeSlot();

    PlaceableHeader bounds_;
    std::vector<std::uint8_t> records_;
    std::vector<bool> slotsInUse_;
    std::uint32_t largestRecordWords_ = 3;
};

}  // namespace vestrino::wmf
