#include "appearance/ui/skin_art.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

#include "appearance/ui/skin_painters.h"

namespace vestrino {
namespace {

enum class Format { Jpeg, Bmp, Wmf };

struct SkinArt {
    const char* stem;
    Format format;
    QImage (*paint)(const art::Layout&);  // null for the metafile
};

// Skin order; the custom-colour skin (5) has no picture.
const SkinArt kSkins[] = {
    {"vn shadow", Format::Jpeg, art::PaintShadow},
    {"patriotic", Format::Jpeg, art::PaintPatriotic},
    {"bluedesert", Format::Wmf, nullptr},
    {"egypt", Format::Bmp, art::PaintEgypt},
    {"bullion", Format::Jpeg, art::PaintBullion},
    {"greenscheme", Format::Bmp, art::PaintGreenScene},
    {"icebluescheme", Format::Bmp, art::PaintIceBlue},
    {"slate", Format::Bmp, art::PaintSlate},
    {"leather", Format::Bmp, art::PaintLeather},
    {"art_deco", Format::Bmp, art::PaintArtDeco},
    {"candy_apple", Format::Bmp, art::PaintCandyApple},
    {"gold_border", Format::Bmp, art::PaintGoldBorder},
    {"wedgewood", Format::Bmp, art::PaintWedgewood},
    {"machine", Format::Bmp, art::PaintMachine},
    {"white night", Format::Bmp, art::PaintWhiteNight},
};

const char* Extension(Format format) {
    switch (format) {
        case Format::Jpeg:
            return ".jpg";
        case Format::Bmp:
            return ".bmp";
        case Format::Wmf:
            return ".wmf";
    }
    return "";
}

QString FileName(const SkinArt& skin, bool popup) {
    return QString::fromLatin1(skin.stem) + (popup ? QStringLiteral("_reminder") : QString()) +
           QString::fromLatin1(Extension(skin.format));
}

bool WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

bool WriteOne(const SkinArt& skin, const art::Layout& layout, const QString& path) {
    if (skin.format == Format::Wmf) return WriteBytes(path, art::DrawDesertMetafile(layout));
    const QImage image = skin.paint(layout).convertToFormat(QImage::Format_RGB888);
    QImageWriter writer(path, skin.format == Format::Jpeg ? "jpeg" : "bmp");
    if (skin.format == Format::Jpeg) writer.setQuality(92);
    return writer.write(image);
}

}  // namespace

std::vector<SkinPictureFile> SkinPictureFiles() {
    std::vector<SkinPictureFile> files;
    for (bool popup : {false, true}) {
        const QSize size = (popup ? art::PopupLayout() : art::MainWindowLayout()).size;
        for (const SkinArt& skin : kSkins) files.push_back({FileName(skin, popup), size});
    }
    return files;
}

bool WriteSkinPictures(const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) return false;
    for (bool popup : {false, true}) {
        const art::Layout layout = popup ? art::PopupLayout() : art::MainWindowLayout();
        for (const SkinArt& skin : kSkins) {
            if (!WriteOne(skin, layout, dir.filePath(FileName(skin, popup)))) return false;
        }
    }
    return true;
}

}  // namespace vestrino
