/*
 * Tests the skin pictures and the code that finds and loads picture files. One suite draws every
 * skin picture into a shared temporary folder once, then checks their names, sizes, file
 * signatures, byte-for-byte repeatable drawing, how close the main pictures stay to the skin
 * colour under the controls, and lookup that ignores letter case. A second suite works in a fresh
 * folder per test and checks how loading reports missing, empty, cut and damaged files, and that a
 * picture in the data folder is taken before the built-in one. The last tests check the drawn
 * arrow and pop-up button pictures.
 */
#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "appearance/ui/skin_art.h"
#include "platform/button_pictures.h"

namespace vestrino {
namespace {

// SetUpTestSuite runs once for all tests of this fixture, so the files written there are shared;
// the letter-case test adds copies to the folder, and the test listing the folder's files relies
// on running before it, as it does in declaration order.
class SkinPictures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        ASSERT_TRUE(folder_->isValid());
        ASSERT_TRUE(WriteSkinPictures(folder_->path()));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static QString Path(const QString& name) { return QDir(folder_->path()).filePath(name); }
    // An unreadable file gives an empty array, so a missing picture fails the signature check
    // instead of stopping the test.
    static QByteArray Read(const QString& name) {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owned by the fixture: created in SetUpTestSuite and deleted, with its folder, in
    // TearDownTestSuite.
    static QTemporaryDir* folder_;
};

QTemporaryDir* SkinPictures::folder_ = nullptr;

// The fifteen main-window pictures; each also has a pop-up picture with _reminder put before the
// extension.
const char* const kMainNames[] = {
    "vn shadow.jpg",   "patriotic.jpg",     "bluedesert.wmf", "egypt.bmp",   "bullion.jpg",
    "greenscheme.bmp", "icebluescheme.bmp", "slate.bmp",      "leather.bmp", "art_deco.bmp",
    "candy_apple.bmp", "gold_border.bmp",   "wedgewood.bmp",  "machine.bmp", "white night.bmp"};

TEST_F(SkinPictures, NamesAreTheOnesTheSkinsLookFor) {
    QSet<QString> expected;
    for (const char* name : kMainNames) {
        const QString main = QString::fromLatin1(name);
        // The split is at the last dot, so vn shadow.jpg gives vn shadow_reminder.jpg.
        expected << main;
        expected << main.left(main.lastIndexOf('.')) + "_reminder" +
                        main.mid(main.lastIndexOf('.'));
    }
    QSet<QString> listed;
    for (const SkinPictureFile& file : SkinPictureFiles()) listed << file.name;
    // The list from SkinPictureFiles and the files actually written must both match, so a picture
    // added to one and not the other fails here.
    EXPECT_EQ(listed, expected);
    const QStringList written = QDir(folder_->path()).entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()), expected);
}

TEST_F(SkinPictures, EveryPictureLoadsAtItsSizeInTheFormatItsNameSays) {
    for (const SkinPictureFile& file : SkinPictureFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        const bool popup = file.name.contains("_reminder");
        // Pop-up pictures are 316 by 200 and main ones 570 by 360, and the loaded pixmap must have
        // the listed size.
        EXPECT_EQ(file.size, popup ? QSize(316, 200) : QSize(570, 360));
        QPixmap picture;
        ASSERT_TRUE(LoadPicture(Path(file.name), picture));
        EXPECT_EQ(picture.size(), file.size);

        // The file's own signature, whatever its name says.
        const QByteArray head = Read(file.name).left(4);
        // The bitmap signature is the default; a .jpg or .wmf name replaces it, the metafile one
        // built with an explicit length of four bytes.
        QByteArray signature = "BM";
        if (file.name.endsWith(".jpg")) signature = "\xFF\xD8";
        if (file.name.endsWith(".wmf")) signature = QByteArray("\xD7\xCD\xC6\x9A", 4);
        EXPECT_TRUE(head.startsWith(signature));
    }
}

TEST_F(SkinPictures, DrawingIsRepeatable) {
    QTemporaryDir again;
    // Drawing again into a second folder must give identical bytes, so nothing in the output
    // varies from run to run.
    ASSERT_TRUE(WriteSkinPictures(again.path()));
    for (const SkinPictureFile& file : SkinPictureFiles()) {
        QFile copy(QDir(again.path()).filePath(file.name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copy.readAll() == Read(file.name)) << file.name.toStdString();
    }
}

// Where the main window's controls sit, the picture stays close to the skin's background
// colour, so labels in the contrast colour stay readable.
TEST_F(SkinPictures, MainPicturesStayCalmBehindTheControls) {
    struct Skin {
        const char* file;
        QColor background;
    };
    const Skin skins[] = {
        {"vn shadow.jpg", QColor(151, 150, 152)},   {"patriotic.jpg", QColor(50, 50, 255)},
        {"bluedesert.wmf", QColor(50, 170, 250)},   {"egypt.bmp", QColor(240, 222, 173)},
        {"bullion.jpg", QColor(214, 183, 101)},     {"greenscheme.bmp", QColor(0, 160, 0)},
        {"icebluescheme.bmp", QColor(79, 92, 131)}, {"slate.bmp", QColor(120, 133, 134)},
        {"leather.bmp", QColor(246, 202, 104)},     {"art_deco.bmp", QColor(224, 224, 224)},
        {"candy_apple.bmp", QColor(157, 27, 27)},   {"gold_border.bmp", QColor(59, 58, 28)},
        {"wedgewood.bmp", QColor(113, 142, 178)},   {"machine.bmp", QColor(150, 75, 50)},
        {"white night.bmp", QColor(85, 104, 120)},
    };
    // The control areas in main-picture pixels, all inside 570 by 360. QRect's right and bottom
    // are inclusive, so the loops below visit exactly width × height pixels.
    const QRect controls[] = {QRect(31, 44, 227, 173), QRect(311, 44, 229, 173),
                              QRect(31, 224, 509, 107)};
    for (const Skin& skin : skins) {
        QPixmap picture;
        ASSERT_TRUE(LoadPicture(Path(skin.file), picture));
        const QImage image = picture.toImage();
        for (const QRect& area : controls) {
            double far = 0;  // share of pixels far from the background
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel is far when any one channel differs by more than 40: against 151,
                    // 150, 152, a pixel of 200, 150, 152 differs by 49 in red and counts.
                    const int d = std::max({std::abs(c.red() - skin.background.red()),
                                            std::abs(c.green() - skin.background.green()),
                                            std::abs(c.blue() - skin.background.blue())});
                    if (d > 40) far += 1;
                }
            }
            // Far pixels must stay under 2 percent: the first area holds 227 × 173 = 39271 pixels,
            // so at most 785 may be far.
            far /= area.width() * area.height();
            EXPECT_LT(far, 0.02) << skin.file << " in " << area.x() << "," << area.y();
        }
    }
}

TEST_F(SkinPictures, FileNameLetterCaseDoesNotMatter) {
    // The copy's name differs from the one asked for only in letter case, and loading still finds
    // it.
    ASSERT_TRUE(QFile::copy(Path("egypt.bmp"), Path("SHOUT.BMP")));
    QPixmap picture;
    EXPECT_TRUE(LoadPicture(Path("shout.bmp"), picture));
    EXPECT_EQ(picture.size(), QSize(570, 360));
    EXPECT_EQ(QFileInfo(FindFileIgnoringCase(Path("Shout.Bmp"))).fileName(), "SHOUT.BMP");
    // An exact match wins over another spelling.
    ASSERT_TRUE(QFile::copy(Path("egypt.bmp"), Path("shout.bmp")));
    EXPECT_EQ(QFileInfo(FindFileIgnoringCase(Path("shout.bmp"))).fileName(), "shout.bmp");
    EXPECT_EQ(FindFileIgnoringCase(Path("shouts.bmp")), QString());
}

class PictureFailures : public ::testing::Test {
  protected:
    // Returns the path even when opening failed; the EXPECT records that failure without stopping
    // the test.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder_.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir folder_;
};

TEST_F(PictureFailures, MissingFileFailsAndLeavesThePictureAlone) {
    // A 3 by 3 pixmap going in shows that a missing file leaves it untouched rather than nulling
    // it.
    QPixmap picture(3, 3);
    EXPECT_EQ(LoadPictureChecked(QDir(folder_.path()).filePath("egypt.bmp"), picture),
              PictureLoad::Missing);
    EXPECT_FALSE(LoadPicture(QDir(folder_.path()).filePath("egypt.bmp"), picture));
    EXPECT_EQ(picture.size(), QSize(3, 3));
}

TEST_F(PictureFailures, FilesHoldingNoPictureFail) {
    const QByteArray text = "These are not the pixels you are looking for.\r\n";
    // Text under each picture extension, and an empty file, are reported as not a picture, and the
    // pixmap stays null.
    for (const char* name : {"egypt.bmp", "bullion.jpg", "bluedesert.wmf", "empty.bmp"}) {
        const QString path = Write(name, QString(name) == "empty.bmp" ? QByteArray() : text);
        QPixmap picture;
        EXPECT_EQ(LoadPictureChecked(path, picture), PictureLoad::NotAPicture) << name;
        EXPECT_TRUE(picture.isNull());
    }
    // The start of a real bitmap with its pixels cut away.
    QImage small(8, 8, QImage::Format_RGB888);
    small.fill(Qt::red);
    const QString whole = QDir(folder_.path()).filePath("whole.bmp");
    ASSERT_TRUE(small.save(whole, "bmp"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QPixmap picture;
    // Keeping only the first 30 bytes leaves the bitmap's start without its pixels, and loading
    // must fail.
    EXPECT_FALSE(LoadPicture(Write("cut.bmp", file.read(30)), picture));
}

TEST_F(PictureFailures, DamagedMetafileFailsThroughLoadPicture) {
    QTemporaryDir skins;
    ASSERT_TRUE(WriteSkinPictures(skins.path()));
    QFile desert(QDir(skins.path()).filePath("bluedesert.wmf"));
    ASSERT_TRUE(desert.open(QIODevice::ReadOnly));
    const QByteArray bytes = desert.readAll();
    QPixmap picture;
    // Half of a good metafile, then a whole one whose first record is changed, must both fail, and
    // the pixmap stays null through both attempts.
    EXPECT_FALSE(LoadPicture(Write("half.wmf", bytes.left(bytes.size() / 2)), picture));
    QByteArray unknown = bytes;
    unknown[40 + 4] = '\x34';  // first record's function becomes one we do not know
    unknown[40 + 5] = '\x02';
    EXPECT_FALSE(LoadPicture(Write("unknown.wmf", unknown), picture));
    EXPECT_TRUE(picture.isNull());
}

// The pictures drawn at build time are built into the program; a file of the same name in the
// data folder, in any letter case, is taken instead.
TEST_F(PictureFailures, SkinPicturesComeFromTheDataFolderFirstThenFromTheProgram) {
    // With an empty data folder, every listed picture still loads from the program at its listed
    // size.
    for (const SkinPictureFile& file : SkinPictureFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        QPixmap picture;
        ASSERT_EQ(LoadSkinPicture(folder_.path(), file.name, picture), PictureLoad::Loaded);
        EXPECT_EQ(picture.size(), file.size);
    }
    QImage own(10, 10, QImage::Format_RGB888);
    own.fill(Qt::magenta);
    // An upper-case user bitmap of 10 by 10 takes the place of the built-in egypt.bmp, while
    // slate.bmp starts with the bitmap signature but holds no picture.
    ASSERT_TRUE(own.save(QDir(folder_.path()).filePath("EGYPT.BMP"), "BMP"));
    Write("slate.bmp", "BM not a picture");
    struct Case {
        const char* name;
        PictureLoad result;
        QSize size;
    };
    const Case cases[] = {
        {"egypt.bmp", PictureLoad::Loaded, QSize(10, 10)},             // the user's own
        {"egypt_reminder.bmp", PictureLoad::Loaded, QSize(316, 200)},  // built in
        {"slate.bmp", PictureLoad::NotAPicture, QSize()},              // the user's, unreadable
        {"nobody.bmp", PictureLoad::Missing, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPixmap picture;
        EXPECT_EQ(LoadSkinPicture(folder_.path(), c.name, picture), c.result);
        // A null pixmap's size is 0 by 0 while QSize() is invalid, so cases without a size compare
        // against 0 by 0. An unreadable user file yields NotAPicture rather than falling back to
        // the built-in picture.
        EXPECT_EQ(picture.size(), c.size.isValid() ? c.size : QSize(0, 0));
    }
}

TEST(ButtonPictures, YearArrowsMirrorEachOther) {
    const QImage next = YearArrowPicture(true).toImage();
    const QImage previous = YearArrowPicture(false).toImage();
    EXPECT_EQ(next.size(), QSize(20, 20));
    EXPECT_EQ(previous.size(), QSize(20, 20));
    // Next mirrored left to right must equal Previous pixel for pixel, so only one drawing needs
    // its pixels checked.
    EXPECT_EQ(next.mirrored(true, false), previous);
    // Next points right: broad on the left, only the tip on the right.
    EXPECT_GT(qAlpha(next.pixel(7, 6)), 200);
    EXPECT_EQ(qAlpha(next.pixel(13, 6)), 0);
    EXPECT_GT(qAlpha(next.pixel(13, 10)), 200);
    EXPECT_EQ(qAlpha(next.pixel(0, 0)), 0);  // the button's colour shows round the arrow
}

TEST(ButtonPictures, PopupFacesShowTheirWord) {
    const QImage nextFace = PopupButtonFace("Next").toImage();
    const QImage deleteFace = PopupButtonFace("Delete").toImage();
    for (const QImage& face : {nextFace, deleteFace}) {
        EXPECT_EQ(face.size(), QSize(69, 25));
        // Opaque dark pixels, alpha above 200 and grey below 80, are counted as letter strokes.
        int dark = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (qAlpha(face.pixel(x, y)) > 200 && qGray(face.pixel(x, y)) < 80) ++dark;
        EXPECT_GT(dark, 40);  // the letters are there
        EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    }
    // Different words must give different faces, so the text really reaches the drawing.
    EXPECT_NE(nextFace, deleteFace);
}

}  // namespace
}  // namespace vestrino
