// Draws the program's skin pictures into a folder: make_skins <folder>

#include <QGuiApplication>
#include <cstdio>

#include "appearance/ui/skin_art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skins <folder>\n");
        return 2;
    }
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!vestrino::WriteSkinPictures(folder)) {
        std::fprintf(stderr, "make_skins: could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
