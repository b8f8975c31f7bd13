#include "platform/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/wmf_reader.h"

namespace vestrino {
namespace {

constexpr int kMostPictureMegabytes = 8;
constexpr int kLargestPictureSide = 2048;

std::optional<QImage> DecodeRaster(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the two raster formats the skins use; the reader guesses from the content.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "bmp" && format != "jpeg") return std::nullopt;
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    // A header may claim any size; a window background needs a few megabytes at most.
    reader.setAllocationLimit(kMostPictureMegabytes);
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > kLargestPictureSide || size.height() > kLargestPictureSide))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

QString FindFileIgnoringCase(const QString& path) {
    const QFileInfo wanted(path);
    if (wanted.isFile()) return wanted.filePath();
    const QDir folder = wanted.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    }
    return {};
}

PictureLoad LoadPictureChecked(const QString& path, QPixmap& out) {
    const QString found = FindFileIgnoringCase(path);
    if (found.isEmpty()) return PictureLoad::Missing;
    // Only a plain file: opening a FIFO would wait for ever.
    if (!QFileInfo(found).isFile()) return PictureLoad::NotAPicture;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly)) return PictureLoad::NotAPicture;
    const QByteArray bytes = file.readAll();
    const std::optional<QImage> image =
        LooksLikeWmf(bytes) ? RenderWmf(bytes) : DecodeRaster(bytes);
    if (!image) return PictureLoad::NotAPicture;
    out = QPixmap::fromImage(*image);
    return PictureLoad::Loaded;
}

bool LoadPicture(const QString& path, QPixmap& out) {
    return LoadPictureChecked(path, out) == PictureLoad::Loaded;
}

}  // namespace vestrino
