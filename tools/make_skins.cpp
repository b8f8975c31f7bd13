// Draws the program's own pictures at build time:
//   make_skins pictures <folder>   the skin pictures and a resource list (skins.qrc) naming them
//   make_skins icons <folder>      the program's icon as vestrino-48.png and vestrino-256.png

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "appearance/ui/skin_art.h"
#include "platform/program_icon.h"

namespace {

// Lists the pictures under the prefix the program looks for its built-in pictures.
bool WriteResourceList(const QDir& folder) {
    QFile list(folder.filePath(QStringLiteral("skins.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray text = "<RCC>\n  <qresource prefix=\"/skins\">\n";
    for (const vestrino::SkinPictureFile& file : vestrino::SkinPictureFiles())
        text += "    <file>" + file.name.toUtf8() + "</file>\n";
    text += "  </qresource>\n</RCC>\n";
    return list.write(text) == text.size();
}

bool WriteIcons(const QDir& folder) {
    if (!folder.mkpath(QStringLiteral("."))) return false;
    for (int side : {48, 256}) {
        const QString name = QStringLiteral("vestrino-%1.png").arg(side);
        if (!vestrino::ProgramIconPicture(side).save(folder.filePath(name), "PNG")) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool pictures = argc == 3 && std::strcmp(argv[1], "pictures") == 0;
    const bool icons = argc == 3 && std::strcmp(argv[1], "icons") == 0;
    if (!pictures && !icons) {
        std::fprintf(stderr, "usage: make_skins pictures|icons <folder>\n");
        return 2;
    }
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no session folder; a private one keeps Qt from warning.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool written =
        pictures ? vestrino::WriteSkinPictures(folder) && WriteResourceList(QDir(folder))
                 : WriteIcons(QDir(folder));
    if (!written) {
        std::fprintf(stderr, "make_skins: could not write the pictures into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
