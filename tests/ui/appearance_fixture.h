#pragma once
// A main window started on a data folder with chosen settings, and the program's own skin
// pictures (drawn once per test run) to copy into that folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/startup.h"
#include "appearance/ui/skin_art.h"
#include "calendar/ui/main_window.h"
#include "store/day_number.h"
#include "store/settings.h"
#include "test_services.h"

namespace vestrino::testing {

class AppearanceTest : public ::testing::Test {
  protected:
    AppearanceTest() { services.today = DayNumber(2007, 3, 15); }

    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }

    // The settings of a first run, to change and write before the start.
    Settings Defaults() const { return FirstRunSettings(services.today); }
    void WriteSettings(const Settings& settings) const {
        std::string bytes;
        for (const std::string& line : settings.Lines()) bytes += line + "\r\n";
        folder.write("vestrino.ini", bytes);
    }
    void CopyPicture(const char* name) const {
        const QString file = QString::fromLatin1(name);
        QFile::copy(QDir(Pictures()).filePath(file), QDir(folder.path()).filePath(file));
    }
    void CopyAllPictures() const {
        for (const SkinPictureFile& file : SkinPictureFiles())
            CopyPicture(file.name.toLatin1().constData());
    }
    MainWindow* Start() {
        startup_ = std::make_unique<Startup>(folder.path(), services);
        EXPECT_TRUE(startup_->Run({}));
        startup_->FinishStartup();  // as once the window is on screen
        return startup_->mainWindow();
    }
    ProgramState& state() { return startup_->state(); }

    TestServices services;
    DataFolder folder{DataFolder::Contents::Empty};

  private:
    // Drawn on first use, once for the test suite.
    static QString Pictures() {
        if (pictures_ == nullptr) {
            pictures_ = new QTemporaryDir;
            EXPECT_TRUE(WriteSkinPictures(pictures_->path()));
        }
        return pictures_->path();
    }

    std::unique_ptr<Startup> startup_;
    static inline QTemporaryDir* pictures_ = nullptr;
};

}  // namespace vestrino::testing
