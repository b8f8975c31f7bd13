#pragma once
// Loading a window's background picture by file name (BMP, JPEG or our own metafiles).

#include <QPixmap>
#include <QString>

namespace vestrino {

enum class PictureLoad {
    Loaded,
    Missing,      // no file of that name, in any letter case
    NotAPicture,  // the file exists but holds no picture we can read
};

// The path of an existing file whose name matches the last part of `path` in any letter
// case ("EGYPT.BMP" for "egypt.bmp"), or an empty string when there is none. An exact
// match wins over the others.
QString FindFileIgnoringCase(const QString& path);

PictureLoad LoadPictureChecked(const QString& path, QPixmap& out);

// A skin picture by file name: the user's own file of that name in the data folder (any
// letter case) when there is one, else the picture built into the program. NotAPicture means
// the user's own file cannot be read as a picture; Missing that there is neither.
PictureLoad LoadSkinPicture(const QString& dataFolder, const QString& name, QPixmap& out);

// True with the picture in `out`; false (and `out` untouched) when the file is missing or
// is not a picture.
bool LoadPicture(const QString& path, QPixmap& out);

}  // namespace vestrino
