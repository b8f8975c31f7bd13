#pragma once
// The program's own skin pictures: one for the main window and one for the reminder
// pop-up per skin, drawn in code and written beside the program by make_skins.

#include <QSize>
#include <QString>
#include <vector>

namespace vestrino {

struct SkinPictureFile {
    QString name;  // file name, as the skins look it up
    QSize size;    // 570 x 360 for the main window, 316 x 200 for the pop-up
};

// Main-window pictures first, then the pop-up's, in skin order (skin 5 has none).
std::vector<SkinPictureFile> SkinPictureFiles();

// Draws every skin picture into `folder` (made when missing). False when a file could
// not be written.
bool WriteSkinPictures(const QString& folder);

}  // namespace vestrino
