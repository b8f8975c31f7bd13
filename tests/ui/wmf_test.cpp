/*
 * Tests wmf::Writer and RenderWmf together. Files the writer makes play back at the pixel size
 * their placeable header gives, and a file that is cut short, damaged, uses object slots wrongly
 * or asks for far too much drawing is refused with nullopt. Most tests start from one sample
 * drawing and then change bytes at fixed header offsets. PutWord writes little-endian 16-bit
 * values, and the checksum is recomputed where only the bounding box should be wrong.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <functional>
#include <vector>

#include "platform/wmf_format.h"
#include "platform/wmf_reader.h"

namespace vestrino {
namespace {

// Copies the bytes into the QByteArray that RenderWmf takes.
QByteArray Bytes(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// 100 x 60 blue field with a red square, a green ellipse and a yellow triangle.
std::vector<std::uint8_t> SampleMetafile(std::uint16_t unitsPerInch = 96, int scale = 1) {
    // The header box is 100 x 60 pixels at 96 units per inch. Scaling the box with the units keeps
    // that size, while the window of 100 x 60 keeps the drawing coordinates unchanged.
    wmf::Writer w({0, 0, static_cast<std::int16_t>(100 * scale),
                   static_cast<std::int16_t>(60 * scale), unitsPerInch});
    w.SetWindowOrg(0, 0);
    w.SetWindowExt(100, 60);
    // A null pen draws no outlines, so the tested pixels take only the brush colours.
    w.Select(w.CreatePen(0, 0, wmf::kPenNull));
    // Creates and selects a brush and hands back its slot, so it can be deleted once its shape is
    // drawn.
    auto fill = [&](int r, int g, int b) {
        const std::uint16_t brush = w.CreateBrush(wmf::ColorRef(r, g, b));
        w.Select(brush);
        return brush;
    };
    std::uint16_t brush = fill(0, 0, 255);
    w.Rectangle(0, 0, 100, 60);
    w.Delete(brush);
    brush = fill(255, 0, 0);
    w.Rectangle(10, 10, 30, 30);
    w.Delete(brush);
    brush = fill(0, 255, 0);
    w.Ellipse(50, 10, 90, 50);
    w.Delete(brush);
    brush = fill(255, 255, 0);
    const wmf::Point triangle[] = {{10, 55}, {40, 55}, {25, 35}};
    w.Polygon(triangle);
    w.Delete(brush);
    return w.Finish();
}

TEST(Wmf, WriterOutputPlaysBackAtHeaderSize) {
    const std::optional<QImage> image = RenderWmf(Bytes(SampleMetafile()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 60));
    EXPECT_EQ(QColor(image->pixel(5, 5)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image->pixel(20, 20)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image->pixel(70, 30)), QColor(0, 255, 0));  // ellipse centre
    // Inside the ellipse's bounding box but outside its curve, so the background shows through.
    EXPECT_EQ(QColor(image->pixel(51, 11)), QColor(0, 0, 255));  // outside its curve
    EXPECT_EQ(QColor(image->pixel(25, 50)), QColor(255, 255, 0));
}

TEST(Wmf, SizeFollowsUnitsPerInch) {
    // Twips: 1440 units per inch, 15 to a pixel; the window still maps onto the whole picture.
    const std::optional<QImage> image = RenderWmf(Bytes(SampleMetafile(1440, 15)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 60));
    EXPECT_EQ(QColor(image->pixel(20, 20)), QColor(255, 0, 0));
}

TEST(Wmf, ChecksumIsXorOfTheFirstTenWords) {
    const std::vector<std::uint8_t> file = SampleMetafile();
    std::uint16_t sum = 0;
    // XOR of the first ten little-endian words (bytes 0 to 19), which the header stores in bytes
    // 20 and 21.
    for (int i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(file[i] | (file[i + 1] << 8));
    EXPECT_EQ(file[20] | (file[21] << 8), sum);
}

TEST(Wmf, EveryTruncationFails) {
    const std::vector<std::uint8_t> file = SampleMetafile();
    // Every length shorter than the whole file, starting at zero.
    for (std::size_t length = 0; length < file.size(); ++length) {
        std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
        EXPECT_FALSE(RenderWmf(Bytes(cut))) << "length " << length;
    }
}

// Offset of the first record after the two headers.
constexpr std::size_t kFirstRecord = wmf::kHeadersBytes;

void PutWord(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
    file[at] = static_cast<std::uint8_t>(value & 0xFF);
    file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(Wmf, DamagedFilesFail) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
    };
    const Case cases[] = {
        {"unknown record", [](auto& f) { PutWord(f, kFirstRecord + 4, 0x0234); }},
        {"record of zero size", [](auto& f) { PutWord(f, kFirstRecord, 0); }},
        {"record longer than the file", [](auto& f) { PutWord(f, kFirstRecord, 0x7FFF); }},
        {"wrong key", [](auto& f) { f[0] ^= 1; }},
        {"wrong checksum", [](auto& f) { f[20] ^= 1; }},
        {"empty bounding box",
         [](auto& f) {
             // Byte 10 holds the box's right edge; with left at 0 the box has no width.
             PutWord(f, 10, 0);  // right = left
             PutWord(f, 20, wmf::PlaceableChecksum(f));
         }},
        {"huge bounding box",
         [](auto& f) {
             // 32767 units at one unit per inch would be 32767 inches wide.
             PutWord(f, 10, 0x7FFF);
             PutWord(f, 14, 1);  // one unit per inch
             PutWord(f, 20, wmf::PlaceableChecksum(f));
         }},
        {"bad header size", [](auto& f) { PutWord(f, wmf::kPlaceableHeaderBytes + 2, 7); }},
        {"no room for objects", [](auto& f) { PutWord(f, wmf::kPlaceableHeaderBytes + 10, 1); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> file = SampleMetafile();
        c.damage(file);
        EXPECT_FALSE(RenderWmf(Bytes(file))) << c.what;
    }
}

TEST(Wmf, BadObjectUseFails) {
    {
        wmf::Writer w({0, 0, 10, 10, 96});
        // Slot 3 was never created.
        w.Select(3);  // nothing created
        EXPECT_FALSE(RenderWmf(Bytes(w.Finish())));
    }
    {
        wmf::Writer w({0, 0, 10, 10, 96});
        const std::uint16_t brush = w.CreateBrush(wmf::ColorRef(1, 2, 3));
        w.Delete(brush);
        w.Select(brush);  // already deleted
        EXPECT_FALSE(RenderWmf(Bytes(w.Finish())));
    }
    {
        wmf::Writer w({0, 0, 10, 10, 96});
        // Brush style 2 is a hatched brush, which the reader refuses.
        w.CreateBrush(wmf::ColorRef(1, 2, 3), 2);  // hatched brushes are not ours
        EXPECT_FALSE(RenderWmf(Bytes(w.Finish())));
    }
}

TEST(Wmf, WriterReusesFreedSlots) {
    wmf::Writer w({0, 0, 10, 10, 96});
    const std::uint16_t a = w.CreateBrush(0);
    const std::uint16_t b = w.CreatePen(0, 1);
    w.Delete(a);
    // The freed slot a is handed out again.
    EXPECT_EQ(w.CreateBrush(0), a);
    EXPECT_NE(a, b);
    // The header declares as many slots as were ever in use at once.
    const std::vector<std::uint8_t> file = w.Finish();
    // The pen and one brush were in use at once, so the header declares 2 object slots.
    EXPECT_EQ(file[wmf::kPlaceableHeaderBytes + 10], 2);
    EXPECT_TRUE(RenderWmf(Bytes(file)));
}

}  // namespace
}  // namespace vestrino

namespace vestrino {
namespace {

// A canvas of `width` x `height` pixels filled by `draw`.
QByteArray Crafted(int width, int height, const std::function<void(wmf::Writer&)>& draw) {
    // At 96 units per inch each unit is one pixel, and the red brush is selected first so every
    // shape is filled.
    wmf::Writer w({0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), 96});
    w.Select(w.CreateBrush(wmf::ColorRef(200, 10, 10)));
    draw(w);
    return Bytes(w.Finish());
}

// Files that would keep the main window from opening for minutes are refused outright; the
// same drawing on a modest scale still plays.
TEST(Wmf, FilesAskingForFarTooMuchDrawingAreRefused) {
    const auto ellipses = [](int count, int width, int height) {
        return [=](wmf::Writer& w) {
            for (int i = 0; i < count; ++i) w.Ellipse(0, 0, width, height);
        };
    };
    // Each corner jumps from x 0 to x 570 and back while y climbs through 0 to 359 and wraps, so
    // every polygon zigzags across the whole canvas.
    std::vector<wmf::Point> star;
    for (int i = 0; i < 16000; ++i)
        star.push_back(
            {static_cast<std::int16_t>(i % 2 ? 570 : 0), static_cast<std::int16_t>(i % 360)});
    struct Case {
        const char* what;
        QByteArray bytes;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"4000 x 4000 canvas", Crafted(4000, 4000, ellipses(1, 4000, 4000)), false},
        {"1000 full-size ellipses", Crafted(1024, 768, ellipses(1000, 1024, 768)), false},
        {"40 full-size ellipses", Crafted(570, 360, ellipses(40, 570, 360)), true},
        {"30,000 small rectangles",
         Crafted(570, 360,
                 [](wmf::Writer& w) {
                     for (int i = 0; i < 30000; ++i) w.Rectangle(1, 1, 2, 2);
                 }),
         false},
        {"a thick pen on every ellipse",
         Crafted(570, 360,
                 [](wmf::Writer& w) {
                     // The ellipses are one unit across; the 30000-wide pen is what makes them
                     // costly.
                     w.Select(w.CreatePen(wmf::ColorRef(0, 0, 0), 30000));
                     for (int i = 0; i < 100; ++i) w.Ellipse(0, 0, 1, 1);
                 }),
         false},
        {"polygons of 16,000 corners",
         Crafted(570, 360,
                 [&](wmf::Writer& w) {
                     for (int i = 0; i < 10; ++i) w.Polygon(star);
                 }),
         false},
    };
    // Only success or refusal is checked here, not the rendered pixels.
    for (const Case& c : cases) EXPECT_EQ(RenderWmf(c.bytes).has_value(), c.plays) << c.what;
}

}  // namespace
}  // namespace vestrino
