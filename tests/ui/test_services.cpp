#include "test_services.h"

#include <QDir>
#include <QFile>

namespace vestrino::testing {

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
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

bool DataFolder::exists(const char* name) const {
    return QFile::exists(QString::fromStdString(file(name)));
}

}  // namespace vestrino::testing
