/*
 * DataFolder helpers over a QTemporaryDir: each name is resolved inside the folder, raw bytes are
 * written and read back, and existence is checked.
 */
#include "test_services.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace vestrino::testing {

DataFolder::DataFolder(Contents contents) {
    // An Empty folder gets no picture.
    if (contents == Contents::Empty) return;
    // A plain grey 570 x 360 picture stands in for the skin picture.
    QImage picture(570, 360, QImage::Format_RGB32);
    picture.fill(QColor(151, 150, 152));
    picture.save(QDir(dir_.path()).filePath(QStringLiteral("vn shadow.jpg")), "JPEG");
}

std::string DataFolder::file(const char* name) const {
    return QDir(dir_.path()).filePath(QString::fromLatin1(name)).toStdString();
}

void DataFolder::write(const char* name, const std::string& bytes) const {
    QFile f(QString::fromStdString(file(name)));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string DataFolder::read(const char* name) const {
    QFile f(QString::fromStdString(file(name)));
    // A file that cannot be opened reads as an empty string, so tests use exists to tell a missing
    // file from an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

bool DataFolder::exists(const char* name) const {
    return QFile::exists(QString::fromStdString(file(name)));
}

}  // namespace vestrino::testing
