/*
 * Renders a placeable metafile of the kinds Writer makes into a transparent image. LooksLikeWmf
 * checks only the leading key, and RenderWmf hands the bytes to a one-shot Player. The Player
 * checks both headers, sizes the image at 96 pixels per inch and walks the records once, keeping
 * pens and brushes in a table filled lowest slot first. Any unknown record, malformed parameter or
 * spent budget yields no image.
 */
#include "platform/wmf_reader.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "platform/wmf_format.h"

namespace vestrino {
namespace {

using wmf::DoubleWord;
using wmf::Word;

// Large enough for the background of any of our windows, small enough that a damaged or
// crafted header cannot ask for a huge image.
constexpr int kLargestWidth = 1024;
constexpr int kLargestHeight = 768;
// How much drawing one picture may ask for: records, polygon corners, and painted area as
// canvases' worth of pixels. Our skins use a small part of each; a file past any of them is
// refused at once instead of keeping the window from opening.
constexpr int kMostRecords = 20000;
constexpr std::size_t kMostCorners = 100000;
constexpr double kMostCanvasesPainted = 48;

// The inverse of wmf::ColorRef: red from the low byte, then green, then blue.
QColor FromColorRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

using GdiObject = std::variant<std::monostate, QPen, QBrush>;

// One pass over the records, drawing as it goes; any surprise ends the pass with false.
class Player {
  public:
    // The bytes are read in place, not copied, and must outlive the player.
    Player(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<QImage> Play() {
        if (!ReadHeaders()) return std::nullopt;
        QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The header's box in metafile units is mapped onto the whole pixel grid; later window
        // records change only the window side.
        painter.setViewport(0, 0, width_, height_);
        painter.setWindow(window_);
        painter.setPen(QPen(Qt::black, 0));  // the stock pen and brush of a fresh device
        painter.setBrush(Qt::white);
        const bool played = PlayRecords(painter);
        painter.end();
        if (!played) return std::nullopt;
        return image;
    }

  private:
    bool ReadHeaders() {
        // The size check comes first, so every header offset below byte 40 lies inside the data.
        if (size_ < wmf::kHeadersBytes || DoubleWord(data_) != wmf::kPlaceableKey) return false;
        if (wmf::PlaceableChecksum({data_, 20}) != Word(data_ + 20)) return false;
        const auto left = static_cast<std::int16_t>(Word(data_ + 6));
        const auto top = static_cast<std::int16_t>(Word(data_ + 8));
        const auto right = static_cast<std::int16_t>(Word(data_ + 10));
        const auto bottom = static_cast<std::int16_t>(Word(data_ + 12));
        const int unitsPerInch = Word(data_ + 14);
        if (right <= left || bottom <= top || unitsPerInch == 0) return false;
        // Scaled to 96 pixels per inch: a box 2880 units wide at 1440 units per inch gives 192
        // pixels.
        width_ = static_cast<int>(std::lround((right - left) * 96.0 / unitsPerInch));
        height_ = static_cast<int>(std::lround((bottom - top) * 96.0 / unitsPerInch));
        if (width_ < 1 || height_ < 1 || width_ > kLargestWidth || height_ > kLargestHeight)
            return false;
        // For a 192 by 144 canvas the budget is 48 × 27648 = 1327104 pixels of painting.
        areaLeft_ = kMostCanvasesPainted * width_ * height_;
        window_ = QRect(left, top, right - left, bottom - top);

        const std::uint8_t* h = data_ + wmf::kPlaceableHeaderBytes;
        const std::uint16_t type = Word(h);
        const std::uint16_t headerWords = Word(h + 2);
        const std::uint16_t version = Word(h + 4);
        const std::uint64_t totalBytes = std::uint64_t{DoubleWord(h + 6)} * 2;
        if ((type != 1 && type != 2) || headerWords != 9 ||
            (version != 0x0100 && version != 0x0300))
            return false;
        // size_ is at least 40 here, so the subtraction cannot wrap; bytes past the stated size
        // are ignored.
        if (totalBytes < wmf::kStandardHeaderBytes ||
            totalBytes > size_ - wmf::kPlaceableHeaderBytes)
            return false;
        // The header's object count fixes the table size; Store refuses any object beyond it.
        objects_.assign(Word(h + 10), GdiObject{});
        end_ = wmf::kPlaceableHeaderBytes + static_cast<std::size_t>(totalBytes);
        return true;
    }

    // Takes the work of painting `box` (in the window's units) out of the budget: the pixels
    // it covers on the canvas, its outline's width included, a pixel's worth for the record
    // itself, and for a polygon each corner's edge met on every (smoothed) row it spans.
    // False once the budget is spent.
    bool Spend(const QPainter& painter, QRectF box, std::size_t corners = 0) {
        // The box grows by the pen width on each side, then is mapped to pixels and clipped to the
        // canvas, so a shape wholly off the canvas costs only the record's single pixel.
        const qreal pen = painter.pen().style() == Qt::NoPen ? 0 : painter.pen().widthF();
        box.adjust(-pen, -pen, pen, pen);
        const QRectF onCanvas =
            painter.combinedTransform().mapRect(box).intersected(QRectF(0, 0, width_, height_));
        // A filled 100 by 50 pixel rectangle with no pen costs 1 + 5000 = 5001; a ten-corner
        // polygon over the same box adds 4 × 10 × 50 = 2000.
        areaLeft_ -= 1 + onCanvas.width() * onCanvas.height() +
                     4.0 * static_cast<double>(corners) * onCanvas.height();
        // Subtracts without wrapping, stopping at zero; the pass fails once no corners are left.
        cornersLeft_ = corners > cornersLeft_ ? 0 : cornersLeft_ - corners;
        return areaLeft_ > 0 && cornersLeft_ > 0;
    }

    bool PlayRecords(QPainter& painter) {
        std::size_t at = wmf::kHeadersBytes;
        for (int records = 0; at + 6 <= end_; ++records) {
            if (records > kMostRecords) return false;
            const std::uint64_t words = DoubleWord(data_ + at);
            const std::uint16_t function = Word(data_ + at + 4);
            // At least 3 words keeps each step moving forward, and the record must fit before
            // end_; words is 64-bit, so doubling it cannot wrap.
            if (words < 3 || words * 2 > end_ - at) return false;
            params_.resize(static_cast<std::size_t>(words - 3));
            for (std::size_t i = 0; i < params_.size(); ++i)
                params_[i] = static_cast<std::int16_t>(Word(data_ + at + 6 + 2 * i));
            // The end record must have no parameters; reaching it finishes the pass, and anything
            // after it is ignored.
            if (function == wmf::kEof) return params_.empty();
            if (!PlayOne(function, painter)) return false;
            at += static_cast<std::size_t>(words * 2);
        }
        return false;  // ran out of bytes before the end record
    }

    bool PlayOne(std::uint16_t function, QPainter& painter) {
        switch (function) {
            case wmf::kSetWindowOrg:
                if (params_.size() != 2) return false;
                // Parameters come y first, so params_[1] is x; the window keeps its size and moves
                // its origin.
                window_.moveTo(params_[1], params_[0]);
                painter.setWindow(window_);
                return true;
            case wmf::kSetWindowExt:
                // A zero extent is refused, since the window-to-viewport mapping divides by it.
                if (params_.size() != 2 || params_[0] == 0 || params_[1] == 0) return false;
                window_.setSize(QSize(params_[1], params_[0]));
                painter.setWindow(window_);
                return true;
            case wmf::kCreatePenIndirect:
                return params_.size() == 5 && MakePen();
            case wmf::kCreateBrushIndirect:
                return params_.size() == 4 && MakeBrush();
            case wmf::kSelectObject:
                return params_.size() == 1 && SelectObject(painter);
            case wmf::kDeleteObject: {
                if (params_.size() != 1) return false;
                const auto slot = static_cast<std::uint16_t>(params_[0]);
                // Deleting an empty or out-of-range slot fails the picture; the freed slot takes
                // the next object Store makes.
                if (slot >= objects_.size() || objects_[slot].index() == 0) return false;
                objects_[slot] = std::monostate{};
                return true;
            }
            case wmf::kRectangle:
            case wmf::kEllipse: {
                if (params_.size() != 4) return false;
                // Parameters run bottom, right, top, left; normalizing gives a box with swapped
                // corners a positive size.
                const QRectF box =
                    QRectF(QPointF(params_[3], params_[2]), QPointF(params_[1], params_[0]))
                        .normalized();
                if (!Spend(painter, box)) return false;
                if (function == wmf::kRectangle)
                    painter.drawRect(box.normalized());
                else
                    painter.drawEllipse(box.normalized());
                return true;
            }
            case wmf::kPolygon: {
                // A count below 1 is refused, and the parameters must hold exactly that many x, y
                // pairs.
                if (params_.empty() || params_[0] < 1) return false;
                const auto count = static_cast<std::size_t>(params_[0]);
                if (params_.size() != 1 + 2 * count) return false;
                QPolygonF polygon;
                polygon.reserve(static_cast<qsizetype>(count));
                for (std::size_t i = 0; i < count; ++i)
                    polygon << QPointF(params_[1 + 2 * i], params_[2 + 2 * i]);
                if (!Spend(painter, polygon.boundingRect(), count)) return false;
                painter.drawPolygon(polygon, Qt::OddEvenFill);
                return true;
            }
            default:
                return false;
        }
    }

    bool Store(GdiObject object) {
        // Takes the lowest empty slot, as Writer's TakeSlot does, so slot numbers in the records
        // line up.
        for (GdiObject& slot : objects_) {
            if (slot.index() == 0) {
                slot = std::move(object);
                return true;
            }
        }
        return false;  // the header promised fewer objects
    }

    bool MakePen() {
        const auto style = static_cast<std::uint16_t>(params_[0]);
        const auto color =
            static_cast<std::uint32_t>(static_cast<std::uint16_t>(params_[3])) |
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(params_[4])) << 16);
        // A null pen ignores the width and colour; otherwise only solid pens with a non-negative
        // width are accepted.
        if (style == wmf::kPenNull) return Store(QPen(Qt::NoPen));
        if (style != wmf::kPenSolid || params_[1] < 0) return false;
        // A width of 0 makes a cosmetic pen, drawn one pixel wide at any scale.
        return Store(
            QPen(FromColorRef(color), params_[1], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    bool MakeBrush() {
        const auto style = static_cast<std::uint16_t>(params_[0]);
        const auto color =
            static_cast<std::uint32_t>(static_cast<std::uint16_t>(params_[1])) |
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(params_[2])) << 16);
        // Only null and solid brushes are known; the colour is ignored for a null brush.
        if (style == wmf::kBrushNull) return Store(QBrush(Qt::NoBrush));
        if (style != wmf::kBrushSolid) return false;
        return Store(QBrush(FromColorRef(color)));
    }

    bool SelectObject(QPainter& painter) {
        const auto slot = static_cast<std::uint16_t>(params_[0]);
        if (slot >= objects_.size()) return false;
        // The painter keeps its own copy, so deleting the slot later leaves the selected pen or
        // brush in use; selecting an empty slot fails.
        if (const auto* pen = std::get_if<QPen>(&objects_[slot])) {
            painter.setPen(*pen);
            return true;
        }
        if (const auto* brush = std::get_if<QBrush>(&objects_[slot])) {
            painter.setBrush(*brush);
            return true;
        }
        return false;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t end_ = 0;
    int width_ = 0;
    int height_ = 0;
    double areaLeft_ = 0;
    std::size_t cornersLeft_ = kMostCorners;
    QRect window_;
    std::vector<GdiObject> objects_;
    std::vector<std::int16_t> params_;
};

}  // namespace

bool LooksLikeWmf(const QByteArray& bytes) {
    return bytes.size() >= 4 &&
           DoubleWord(reinterpret_cast<const std::uint8_t*>(bytes.constData())) ==
               wmf::kPlaceableKey;
}

std::optional<QImage> RenderWmf(const QByteArray& bytes) {
    Player player(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()));
    return player.Play();
}

}  // namespace vestrino
