/*
 * Checks how each skin sets colours, backdrop, background picture, text colours and layout of the
 * main window. Each test writes settings and, optionally, picture files into the data folder
 * before Start. Later changes go into the running state's settings and take effect through
 * ApplyAppearance. Messages recorded by the test services show when a picture fails to load.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "appearance/colour.h"
#include "appearance/skins.h"
#include "appearance/ui/configuration_window.h"
#include "appearance/ui/skin_surface.h"
#include "appearance_fixture.h"
#include "platform/colors.h"
#include "store/settings_file.h"

namespace vestrino {
namespace {

using testing::AppearanceTest;

// Written by WithCustomColours; the row for skin 5 expects exactly these three values.
constexpr Colour kCustomBackground = Rgb(10, 20, 30);
constexpr Colour kCustomShapes = Rgb(200, 210, 220);
constexpr Colour kCustomButtons = Rgb(0, 0, 255);
// Compared exactly, including the double space after the full stop.
const QString kPictureFailed =
    QStringLiteral("Skin file not found or is corrupted.  Reverting to custom colors");

// Expected colours go through FromVbColor, the same integer conversion used for the stored setting
// values.
QColor AsQColor(Colour c) {
    return FromVbColor(static_cast<int>(c));
}
// WindowText is the role a label draws its text with.
QColor Text(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
// As the button shows it while enabled ("Set Reminder" waits disabled for a double-click).
QColor ButtonText(QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::ButtonText);
}

class SkinTest : public AppearanceTest {
  protected:
    // Fills the three custom colour settings so that rows using custom colours have known values.
    Settings WithCustomColours() const {
        Settings s = Defaults();
        s.customBackgroundColor.Set(static_cast<int>(kCustomBackground));
        s.customShapesColor.Set(static_cast<int>(kCustomShapes));
        s.customButtonsColor.Set(static_cast<int>(kCustomButtons));
        return s;
    }
};

// The backdrop keeps a border of width 2 in the Shapes colour unless `thinBlack` (width 1).
struct SkinRow {
    int skin;
    Colour background, shapes, buttons;
    bool filled, bordered, thinBlack;
};

constexpr bool kOn = true;
constexpr bool kOff = false;
// There is one row for each skin index from 0 to 15. Only row 0 has a thin black border.
const SkinRow kSkinRows[] = {
    {0, Rgb(151, 150, 152), Rgb(81, 80, 82), Rgb(81, 80, 82), kOn, kOn, true},
    {1, Rgb(50, 50, 255), Rgb(225, 225, 225), Rgb(225, 225, 225), kOff, kOn, false},
    {2, Rgb(50, 170, 250), Rgb(222, 195, 152), Rgb(225, 190, 160), kOff, kOn, false},
    {3, Rgb(240, 222, 173), Rgb(236, 208, 140), Rgb(236, 208, 140), kOff, kOn, false},
    {4, Rgb(214, 183, 101), Rgb(214, 183, 101), Rgb(214, 183, 101), kOff, kOff, false},
    {5, kCustomBackground, kCustomShapes, kCustomButtons, kOn, kOn, false},
    {6, Rgb(0, 160, 0), Rgb(155, 226, 147), Rgb(155, 226, 147), kOn, kOn, false},
    {7, Rgb(79, 92, 131), Rgb(223, 226, 236), Rgb(125, 138, 177), kOn, kOn, false},
    {8, Rgb(120, 133, 134), Rgb(210, 214, 214), Rgb(210, 214, 214), kOff, kOn, false},
    {9, Rgb(246, 202, 104), Rgb(135, 70, 2), Rgb(207, 122, 7), kOn, kOn, false},
    // Art Deco's backdrop is the grey that marks days with reminders: the grid borders them.
    {10, Rgb(224, 224, 224), Rgb(192, 192, 192), Rgb(192, 192, 192), kOff, kOff, false},
    {11, Rgb(157, 27, 27), Rgb(157, 27, 27), Rgb(157, 27, 27), kOff, kOff, false},
    {12, Rgb(59, 58, 28), Rgb(213, 165, 73), Rgb(213, 165, 73), kOff, kOn, false},
    {13, Rgb(113, 142, 178), Rgb(245, 245, 255), Rgb(245, 245, 255), kOff, kOn, false},
    {14, Rgb(150, 75, 50), Rgb(200, 100, 69), Rgb(200, 100, 69), kOn, kOn, false},
    {15, Rgb(85, 104, 120), Rgb(85, 104, 120), Rgb(85, 104, 120), kOff, kOn, false},
};

TEST_F(SkinTest, EachSkinSetsItsColoursBackdropPictureAndTextColours) {
    CopyAllPictures();
    WriteSettings(WithCustomColours());
    MainWindow* cal = Start();
    ASSERT_NE(cal, nullptr);
    Settings& s = state().settings;
    // A gap between the first two day cells, and cell 36, empty in March 2007.
    const QPoint gap(69, 75);
    // Taken from the laid-out cell, so it follows the cell's position in the window.
    const QPoint emptyCell = cal->month->dayCells[36]->geometry().center();

    // All rows apply their skin, in order, to the same running window without a restart.
    for (const SkinRow& row : kSkinRows) {
        SCOPED_TRACE(row.skin);
        s.skinIndex.Set(row.skin);
        cal->ApplyAppearance();
        EXPECT_EQ(s.backgroundColor.value(), static_cast<int>(row.background));
        EXPECT_EQ(s.shapesColor.value(), static_cast<int>(row.shapes));
        EXPECT_EQ(s.buttonsColor.value(), static_cast<int>(row.buttons));
        EXPECT_EQ(s.shapesColor.text(), SettingText(s.shapesColor.value()));  // decimal

        const Backdrop& backdrop = cal->skinSurface().backdrop();
        EXPECT_EQ(backdrop.filled, row.filled);
        EXPECT_EQ(backdrop.bordered, row.bordered);
        EXPECT_EQ(backdrop.fillColour, row.shapes);
        if (row.bordered) {
            // Border colour and width are only checked for bordered rows.
            EXPECT_EQ(backdrop.borderColour, row.thinBlack ? kBlack : row.shapes);
            EXPECT_EQ(backdrop.borderWidth, row.thinBlack ? 1 : 2);
        }
        const QPixmap& picture = cal->skinSurface().picture();
        // Every skin except the custom one must have loaded a picture, since all were copied
        // before the start.
        EXPECT_EQ(picture.isNull(), row.skin == kCustomSkin);

        EXPECT_EQ(cal->surface()->palette().color(QPalette::Window), AsQColor(row.background));
        EXPECT_EQ(cal->month->monthButtons[0]->palette().color(QPalette::Button),
                  AsQColor(row.shapes));
        EXPECT_EQ(cal->month->nextYearButton->palette().color(QPalette::Button),
                  AsQColor(row.shapes));
        EXPECT_EQ(cal->entry->setButton->palette().color(QPalette::Button), AsQColor(row.buttons));
        EXPECT_EQ(cal->search->searchBox->palette().color(QPalette::Base), AsQColor(row.buttons));
        EXPECT_EQ(cal->dayText->palette().color(QPalette::Base), AsQColor(kWhite));
        // Labels take textcontrast of the background. Buttons and lists take textcontrast of their
        // own button colour.
        EXPECT_EQ(Text(cal->textTitle), AsQColor(textcontrast(row.background)));
        EXPECT_EQ(Text(cal->month->weekdayCaptions[0]), AsQColor(textcontrast(row.background)));
        EXPECT_EQ(ButtonText(cal->month->monthButtons[11]), AsQColor(textcontrast(row.shapes)));
        EXPECT_EQ(ButtonText(cal->entry->setButton), AsQColor(textcontrast(row.buttons)));
        EXPECT_EQ(ButtonText(cal->entry->typeList), AsQColor(textcontrast(row.buttons)));

        // The picture lies behind the controls; where the backdrop is not filled it shows
        // between and inside empty day cells.
        const QImage shown = cal->surface()->grab().toImage();
        // Unfilled skins with a picture must show the picture at both points. Filled skins show
        // the Shapes colour at the gap. An unfilled skin without a picture is not checked here.
        if (!row.filled && !picture.isNull()) {
            const QImage original = picture.toImage();
            EXPECT_EQ(shown.pixelColor(gap), original.pixelColor(gap));
            EXPECT_EQ(shown.pixelColor(emptyCell), original.pixelColor(emptyCell));
        } else if (row.filled) {
            EXPECT_EQ(shown.pixelColor(gap), AsQColor(row.shapes));
        }
        if (!picture.isNull()) {
            // Each loaded picture is 570 by 360, and the shown pixel at (2, 2) must come from it.
            EXPECT_EQ(picture.size(), QSize(570, 360));
            EXPECT_EQ(shown.pixelColor(2, 2), picture.toImage().pixelColor(2, 2));
        }
    }
    // No picture failed across all sixteen skins.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SkinTest, MissingOrCorruptPictureRevertsToCustomColoursWithOneMessage) {
    // In the missing case no picture is copied at all. In the corrupt case the file exists but
    // holds no image. Each pass clears the messages and starts a fresh window.
    for (const bool corrupt : {false, true}) {
        SCOPED_TRACE(corrupt ? "corrupt" : "missing");
        services.messages.clear();
        Settings s = WithCustomColours();
        s.skinIndex.Set(3);  // Egyptian, egypt.bmp
        WriteSettings(s);
        if (corrupt) folder.write("EGYPT.BMP", "BM this holds no picture");
        MainWindow* cal = Start();
        ASSERT_NE(cal, nullptr);

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, kPictureFailed);
        EXPECT_EQ(services.messages[0].buttons, MsgButtons::OK);
        EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
        EXPECT_EQ(services.messages[0].title, QStringLiteral("Vestrino"));
        const Settings& now = state().settings;
        // The skin index stays 3; only the colours fall back to the custom ones.
        EXPECT_EQ(now.skinIndex.value(), 3);
        EXPECT_EQ(now.backgroundColor.value(), static_cast<int>(kCustomBackground));
        EXPECT_EQ(now.shapesColor.value(), static_cast<int>(kCustomShapes));
        EXPECT_EQ(now.buttonsColor.value(), static_cast<int>(kCustomButtons));
        EXPECT_TRUE(cal->skinSurface().picture().isNull());
        EXPECT_EQ(cal->surface()->palette().color(QPalette::Window), AsQColor(kCustomBackground));
        EXPECT_EQ(Text(cal->textTitle), AsQColor(kWhite));  // dark custom background
        EXPECT_EQ(ButtonText(cal->entry->setButton), AsQColor(kWhite));

        // Each application of the skin tries the file again.
        cal->ApplyAppearance();
        // A second message shows the failure is not remembered between applications.
        EXPECT_EQ(services.messages.size(), 2u);
    }
}

TEST_F(SkinTest, FontDecidesWhereTheYearLabelAndCountBarsSit) {
    Settings s = Defaults();
    s.skinIndex.Set(kCustomSkin);
    WriteSettings(s);
    MainWindow* cal = Start();
    ASSERT_NE(cal, nullptr);
    struct Case {
        const char* name;
        double size;
        int yearTop;
        int barTop;  // HScroll1; the other two follow 15 and 30 pixels lower
    };
    // The font size changes the year label's position, while the bars move only with the font
    // name.
    const Case cases[] = {
        {"MS Sans Serif", 8.25, 272, 252}, {"MS Sans Serif", 10, 270, 252},
        {"MS Sans Serif", 9, 271, 252},    {"MS Sans Serif", 7, 272, 252},
        {"Comic Sans MS", 8.25, 270, 255}, {"Comic Sans MS", 10, 268, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        state().settings.userFontName.Set(c.name);
        state().settings.userFontSize.Set(c.size);
        cal->ApplyAppearance();
        EXPECT_EQ(cal->month->yearLabel->y(), c.yearTop);
        EXPECT_EQ(cal->entry->countBar->y(), c.barTop);
        // The Days and Preview Days bars keep fixed 15 and 30 pixel offsets from the count bar.
        EXPECT_EQ(cal->entry->daysBar->y(), c.barTop + 15);
        EXPECT_EQ(cal->entry->previewDaysBar->y(), c.barTop + 30);
    }
}

TEST_F(SkinTest, ColouredFontKeepsItsColourOnTheLabels) {
    Settings s = WithCustomColours();
    s.skinIndex.Set(kCustomSkin);
    // A non-zero font colour replaces the textcontrast colour on both labels and buttons.
    s.userFontColor.Set(static_cast<int>(Rgb(0, 0, 128)));
    WriteSettings(s);
    MainWindow* cal = Start();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(Text(cal->textTitle), AsQColor(Rgb(0, 0, 128)));
    EXPECT_EQ(Text(cal->month->yearLabel), AsQColor(Rgb(0, 0, 128)));
    EXPECT_EQ(ButtonText(cal->entry->setButton), AsQColor(Rgb(0, 0, 128)));
    // Never worked out while the font is coloured.
    EXPECT_EQ(state().appearance.BackgroundTextColor, 0);
}

// No settings file is written, so the start goes through the first-run path. Only the picture skin
// zero loads is copied, and the non-null picture shows it was found.
TEST_F(SkinTest, FirstRunSavesTheConfigurationAndShowsSkinZero) {
    CopyPicture("vn shadow.jpg");
    MainWindow* cal = Start();
    ASSERT_NE(cal, nullptr);
    // The file is compared byte for byte, with CR LF endings and numbers written padded with
    // blanks.
    EXPECT_EQ(folder.read("vestrino.ini"),
              "39156\r\n39156\r\n39156\r\n 0 \r\nmm/dd/yy\r\n 3 \r\n 1 \r\n 0 \r\n"
              "&HCEEBFF\r\n&H94CFFF\r\n&H94CFFF\r\n&HCEEBFF\r\n&H94CFFF\r\n&H94CFFF\r\n"
              "MS Sans Serif\r\n 8.25 \r\nTrue\r\nFalse\r\n 0 \r\n");
    EXPECT_TRUE(services.messages.empty());
    // This is skin zero's background from kSkinRows.
    EXPECT_EQ(state().settings.backgroundColor.value(), static_cast<int>(Rgb(151, 150, 152)));
    EXPECT_FALSE(cal->skinSurface().picture().isNull());
    // The dialog did its save and is gone.
    EXPECT_EQ(cal->configurationWindow, nullptr);
    EXPECT_EQ(cal->findChild<ConfigurationWindow*>(), nullptr);
}

}  // namespace
}  // namespace vestrino
