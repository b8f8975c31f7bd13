/*
 * Draws each skin's main-window and pop-up pictures in code, writes them into a folder, and lists
 * the same files with their sizes. Both functions walk the two layouts, main window first, and
 * within each the skin table in order, skipping skins with no main picture name. The list and the
 * written files therefore follow the same order. WriteOne chooses the output by extension: .wmf
 * names get the desert metafile bytes, and other names get the skin's painter, saved as JPEG at
 * quality 92 or otherwise as BMP.
 */
#include "appearance/ui/skin_art.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

#include "appearance/skins.h"
#include "appearance/ui/skin_painters.h"

namespace vestrino {
namespace {

// The painter of each skin in skin order; the file names come from the skin table, and
// the one metafile skin has no painter of images. The custom-colour skin has no picture.
using Painter = QImage (*)(const art::Layout&);
// Indexed by skin number. WriteOne reads it only for names that do not end in .wmf.
const Painter kPainters[kSkinCount] = {
    art::PaintShadow,     art::PaintPatriotic, nullptr,
    art::PaintEgypt,      art::PaintBullion,   nullptr,
    art::PaintGreenScene, art::PaintIceBlue,   art::PaintSlate,
    art::PaintLeather,    art::PaintArtDeco,   art::PaintCandyApple,
    art::PaintGoldBorder, art::PaintWedgewood, art::PaintMachine,
    art::PaintWhiteNight,
};

QString FileName(const Skin& skin, bool popup) {
    const std::string_view name = popup ? skin.popupPicture : skin.mainPicture;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Truncates any existing file; returns true only when every byte was written.
bool WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

bool WriteOne(int index, const art::Layout& layout, const QString& path) {
    if (path.endsWith(QStringLiteral(".wmf")))
        return WriteBytes(path, art::DrawDesertMetafile(layout));
    const QImage image = kPainters[index](layout).convertToFormat(QImage::Format_RGB888);
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    QImageWriter writer(path, jpeg ? "jpeg" : "bmp");
    if (jpeg) writer.setQuality(92);
    return writer.write(image);
}

}  // namespace

std::vector<SkinPictureFile> SkinPictureFiles() {
    std::vector<SkinPictureFile> files;
    for (bool popup : {false, true}) {
        const QSize size = (popup ? art::PopupLayout() : art::MainWindowLayout()).size;
        for (const Skin& skin : Skins())
            if (!skin.mainPicture.empty()) files.push_back({FileName(skin, popup), size});
    }
    return files;
}

bool WriteSkinPictures(const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) return false;
    for (bool popup : {false, true}) {
        const art::Layout layout = popup ? art::PopupLayout() : art::MainWindowLayout();
        for (int i = 0; i < kSkinCount; ++i) {
            const Skin& skin = Skins()[static_cast<size_t>(i)];
            if (skin.mainPicture.empty()) continue;
            // Stops at the first file that fails, leaving files already written in place.
            if (!WriteOne(i, layout, dir.filePath(FileName(skin, popup)))) return false;
        }
    }
    return true;
}

}  // namespace vestrino
