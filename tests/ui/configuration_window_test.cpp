/*
 * Exercises the configuration window. Each test writes settings to vestrino.ini, starts the main
 * window and opens the window from it. Input comes from synthetic mouse events sent straight to
 * widgets, plus queued fake answers for the font, colour and message services. The checks show
 * that skin, font, colour and count changes reach state().settings and the main window at once.
 * vestrino.ini is rewritten only by Save or a date format click. After Cancel the file and the
 * main window's colours and picture stay as they were, while the picked skin index is kept in
 * memory. A last test drives the real font dialog to check which sizes it offers.
 */
#include "appearance/ui/configuration_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include "appearance/colour.h"
#include "appearance/skins.h"
#include "appearance/ui/skin_button.h"
#include "appearance/ui/skin_surface.h"
#include "appearance_fixture.h"
#include "platform/colors.h"
#include "store/settings_file.h"

namespace vestrino {
namespace {

using testing::AppearanceTest;

// The notice shown when the date format changes, matched word for word.
const QString kRestartNotice =
    QStringLiteral("You will need to restart Vestrino if you change date formats");

// Sends a left-button press and then a release at `at`, in the widget's own coordinates. sendEvent
// delivers both events synchronously, so every handler has run before this returns. The release
// reports no button still held.
void PressOn(QWidget* widget, QPoint at) {
    const QPointF p(at);
    QMouseEvent press(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, widget->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Finds where a scroll bar part, such as an arrow or a track page, currently sits and presses its
// centre. The style option is filled from the bar's live range, value and steps, because the page
// areas move with the thumb position.
void PressPart(ScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    PressOn(bar, rect.center());
}

class ConfigurationWindowTest : public AppearanceTest {
  protected:
    // Starts the main window with `settings` and opens the configuration window.
    ConfigurationWindow* Open(const Settings& settings) {
        // Copies the chosen skin's main picture into the data folder before start-up. Later in
        // this file, a skin whose picture file is gone produces a message each time it is applied.
        CopyPicture(std::string(FindSkin(settings.skinIndex.value())->mainPicture).c_str());
        WriteSettings(settings);
        cal = Start();
        // If the main window fails to start, Open returns null, and each test then stops at its
        // ASSERT_NE.
        if (cal == nullptr) return nullptr;
        return OpenAgain();
    }
    // Flushes deferred deletes first, so a window closed earlier is really gone before the main
    // window is asked to open one. The result is whatever pointer the main window then holds.
    ConfigurationWindow* OpenAgain() {
        // A closed window is released by the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cal->OpenConfiguration();
        return cal->configurationWindow;
    }

    MainWindow* cal = nullptr;
};

TEST_F(ConfigurationWindowTest, OpensOnTheCurrentSettings) {
    Settings s = Defaults();
    s.skinIndex.Set(9);
    s.bootShowCount.Set(7);
    s.defaultPreviewDays.Set(4);
    // Every skin picture is copied, so every skin button can show its picture.
    CopyAllPictures();
    ConfigurationWindow* dt = Open(s);
    ASSERT_NE(dt, nullptr);
    EXPECT_TRUE(dt->isVisible());
    EXPECT_FALSE(dt->isModal());
    // The title is the caption with 44 leading spaces in front of it.
    EXPECT_EQ(dt->windowTitle(), QString(44, ' ') + "Configuration Options");
    EXPECT_EQ(dt->surface()->size(), QSize(570, 360));

    EXPECT_EQ(dt->skinButtons[9]->text(), QStringLiteral("Leather"));
    // Only the button for the saved skin, index 9, is checked.
    for (int i = 0; i < kSkinCount; ++i) EXPECT_EQ(dt->skinButtons[i]->isChecked(), i == 9) << i;
    EXPECT_EQ(dt->skinButtons[kCustomSkin]->text(), QStringLiteral("Custom Colors Click Each Box"));
    EXPECT_TRUE(dt->skinButtons[kCustomSkin]->picture().isNull());
    EXPECT_FALSE(dt->skinButtons[9]->picture().isNull());
    // The picture takes less than half the button's height.
    EXPECT_LT(dt->skinButtons[9]->picture().height(), dt->skinButtons[9]->height() / 2);

    EXPECT_EQ(dt->bootCountBar->value(), 7);
    EXPECT_EQ(dt->bootCountBox->text(), QStringLiteral("7"));
    EXPECT_EQ(dt->previewDaysBar->value(), 4);
    EXPECT_EQ(dt->previewDaysBox->text(), QStringLiteral("4"));
    EXPECT_TRUE(dt->usaDatesAction->isChecked());
    EXPECT_FALSE(dt->ukDatesAction->isChecked());
    // The background sample shows 0xCEEBFF, the same value that customBackgroundColor holds under
    // the defaults (checked in a later test).
    EXPECT_EQ(dt->backgroundSample->palette().color(QPalette::Window), FromVbColor(0xCEEBFF));

    // Asking again while it is open brings the same window forward.
    cal->OpenConfiguration();
    EXPECT_EQ(cal->configurationWindow, dt);
}

// Clicking skin 3 changes the in-memory skin index at once. Cancel then leaves the file, the
// background colour, the main picture and the main window colour unchanged. Reopening still shows
// skin 3 checked.
TEST_F(ConfigurationWindowTest, SkinClickThenCancelLeavesMainWindowAndFileButIsKept) {
    Settings s = Defaults();
    s.skinIndex.Set(9);
    ConfigurationWindow* dt = Open(s);
    ASSERT_NE(dt, nullptr);
    const std::string fileBefore = folder.read("vestrino.ini");
    const int backgroundBefore = state().settings.backgroundColor.value();
    // cacheKey identifies the pixmap, so an equal key after Cancel means the main window kept the
    // very same picture.
    const qint64 pictureBefore = cal->skinSurface().picture().cacheKey();

    PressOn(dt->skinButtons[3], dt->skinButtons[3]->rect().center());  // "Egyptian"
    EXPECT_EQ(state().settings.skinIndex.value(), 3);
    EXPECT_FALSE(dt->skinButtons[9]->isChecked());
    dt->cancelButton->click();
    EXPECT_FALSE(dt->isVisible());

    EXPECT_EQ(folder.read("vestrino.ini"), fileBefore);
    EXPECT_EQ(state().settings.backgroundColor.value(), backgroundBefore);
    EXPECT_EQ(cal->skinSurface().picture().cacheKey(), pictureBefore);
    // The main surface keeps the colour it had under skin 9.
    EXPECT_EQ(cal->surface()->palette().color(QPalette::Window),
              FromVbColor(static_cast<int>(Rgb(246, 202, 104))));

    ConfigurationWindow* again = OpenAgain();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->skinButtons[3]->isChecked());
    EXPECT_FALSE(again->skinButtons[9]->isChecked());
}

// Runs the same checks on both count bars: boot count over 1..500 and preview days over 0..30. In
// each, the up arrow (SubLine) and the track above the thumb raise the value. Starting from
// bottom, SubLine gives bottom+1, SubPage gives bottom+2, and AddLine gives bottom+1 again. The
// box text and the setting follow each move.
TEST_F(ConfigurationWindowTest, CountBarsStopAtTheirEndsAndTheUpArrowRaises) {
    ConfigurationWindow* dt = Open(Defaults());
    ASSERT_NE(dt, nullptr);
    Settings& s = state().settings;
    struct Case {
        ScrollBar* bar;
        LineBox* box;
        SettingValue<int>* setting;
        int bottom, top;
    };
    for (const Case& c :
         {Case{dt->bootCountBar, dt->bootCountBox, &s.bootShowCount, 1, 500},
          Case{dt->previewDaysBar, dt->previewDaysBox, &s.defaultPreviewDays, 0, 30}}) {
        // Asking for top+1 is clamped to top.
        c.bar->setValue(c.top + 1);
        EXPECT_EQ(c.bar->value(), c.top);
        // Pressing the up arrow at the top end leaves the setting at top.
        PressPart(c.bar, QStyle::SC_ScrollBarSubLine);  // the up arrow, at the top end
        EXPECT_EQ(c.setting->value(), c.top);
        c.bar->setValue(c.bottom - 1);
        EXPECT_EQ(c.bar->value(), c.bottom);
        EXPECT_EQ(c.box->text(), QString::number(c.bottom));
        PressPart(c.bar, QStyle::SC_ScrollBarAddLine);  // the down arrow
        EXPECT_EQ(c.setting->value(), c.bottom);

        PressPart(c.bar, QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(c.bar->value(), c.bottom + 1);
        PressPart(c.bar, QStyle::SC_ScrollBarSubPage);  // the track above the thumb
        EXPECT_EQ(c.bar->value(), c.bottom + 2);
        PressPart(c.bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(c.bar->value(), c.bottom + 1);
        EXPECT_EQ(c.box->text(), QString::number(c.bottom + 1));
        EXPECT_EQ(c.setting->value(), c.bottom + 1);
    }
}

// The first font answer, nullopt, is a cancelled dialog, and every settings line stays equal. The
// second answer is applied to settings and to the main window's widgets at once.
TEST_F(ConfigurationWindowTest, ChangeFontRestylesTheMainWindowAtOnceAndCancelChangesNothing) {
    ConfigurationWindow* dt = Open(Defaults());
    ASSERT_NE(dt, nullptr);
    const Settings before = state().settings;
    services.fontAnswers.push_back(std::nullopt);
    dt->changeFontButton->click();
    EXPECT_EQ(state().settings.Lines(), before.Lines());

    services.fontAnswers.push_back(
        FontChoice{QStringLiteral("Comic Sans MS"), 10, false, true, QColor(255, 0, 0)});
    dt->changeFontButton->click();
    const Settings& s = state().settings;
    EXPECT_EQ(s.userFontName.value(), "Comic Sans MS");
    EXPECT_EQ(s.userFontSize.value(), 10);
    EXPECT_FALSE(s.userFontBold.value());
    EXPECT_TRUE(s.userFontItalic.value());
    // Red is stored as 255, because the colour keeps red in its lowest byte.
    EXPECT_EQ(s.userFontColor.value(), 255);
    for (QWidget* w : QList<QWidget*>{cal->month->monthButtons[0], cal->month->yearLabel,
                                      cal->month->weekdayCaptions[6], cal->dayText}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_EQ(w->font().pointSizeF(), 10);
        EXPECT_TRUE(w->font().italic());
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
}

// After "Change Font" and "Cancel and Exit" the main window looks as after a save with that
// font: the skin's contrast colours, the grey past days, the red picked day and month.
TEST_F(ConfigurationWindowTest, AFontChangeThenCancelLeavesTheMainWindowReadable) {
    // Maps a day of the month to its day cell through the grid's firstCell offset.
    ConfigurationWindow* dt = Open(Defaults());  // a dark skin: its buttons take white text
    ASSERT_NE(dt, nullptr);
    const Settings& s = state().settings;
    auto cell = [this](int day) {
        return cal->month->dayCells[static_cast<size_t>(cal->monthGrid().firstCell + day - 1)];
    };
    // Grabbing the surface forces a paint. Queued MetaCall events are then delivered, so any
    // restyling that was posted during painting runs too.
    auto paint = [this] {
        cal->surface()->grab();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    };
    services.fontAnswers.push_back(
        FontChoice{QStringLiteral("MS Sans Serif"), 10, true, false, QColor(0, 0, 0)});
    dt->changeFontButton->click();
    dt->cancelButton->click();
    paint();

    EXPECT_EQ(cal->browser->editButton->font().pointSizeF(), 10);
    // For the default skin's buttons colour, textcontrast gives white. Every button's text must
    // use it after the cancel.
    const QColor buttonsText =
        FromVbColor(static_cast<int>(textcontrast(static_cast<Colour>(s.buttonsColor.value()))));
    ASSERT_EQ(buttonsText, QColor(255, 255, 255));
    for (QWidget* button :
         QList<QWidget*>{cal->browser->editButton, cal->entry->clearButton, cal->entry->typeList})
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), buttonsText);
    EXPECT_EQ(cal->textTitle->palette().color(QPalette::WindowText),
              FromVbColor(
                  static_cast<int>(textcontrast(static_cast<Colour>(s.backgroundColor.value())))));
    // Day 10 is a past day and is shown grey (96,96,96). Day 20 is plain black. Day 15, the picked
    // day, is red, and so is month button 2, March.
    EXPECT_EQ(cell(10)->palette().color(QPalette::WindowText), QColor(96, 96, 96));
    EXPECT_EQ(cell(20)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(cell(15)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(cal->month->monthButtons[2]->palette().color(QPalette::Active, QPalette::ButtonText),
              QColor(255, 0, 0));

    // Applied once after the change, not on every paint: without its picture the skin says so
    // at each application.
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("vn shadow.jpg")));
    // With the skin's picture removed, reopening and resetting the font applies the skin again,
    // which shows one message.
    dt = OpenAgain();
    ASSERT_NE(dt, nullptr);
    services.messages.clear();
    dt->resetFontButton->click();  // Reset Default
    paint();
    // One paint after the reset gives exactly one message. Two more paints add none, so the skin
    // is not applied again on each paint.
    EXPECT_EQ(services.messages.size(), 1u);
    paint();
    paint();
    EXPECT_EQ(services.messages.size(), 1u);
}

// The saved font is Comic Sans 10 italic red. Reset Default must show the default font on the
// widgets at once, while the file stays as it was.
TEST_F(ConfigurationWindowTest, ResetDefaultShowsTheDefaultFontAtOnceWithoutWriting) {
    Settings s = Defaults();
    s.userFontName.Set("Comic Sans MS");
    s.userFontSize.Set(10.0);
    s.userFontBold.Set(false);
    s.userFontItalic.Set(true);
    s.userFontColor.Set(255);
    ConfigurationWindow* dt = Open(s);
    ASSERT_NE(dt, nullptr);
    const std::string fileBefore = folder.read("vestrino.ini");
    ASSERT_EQ(cal->textTitle->font().family(), QStringLiteral("Comic Sans MS"));

    dt->resetFontButton->click();
    const Settings& now = state().settings;
    EXPECT_EQ(now.userFontName.value(), "MS Sans Serif");
    // The size text reads "8.25", so the fractional default keeps both its decimals.
    EXPECT_EQ(now.userFontSize.text(), "8.25");
    EXPECT_TRUE(now.userFontBold.value());
    EXPECT_FALSE(now.userFontItalic.value());
    EXPECT_EQ(now.userFontColor.value(), 0);
    for (QWidget* w :
         QList<QWidget*>{cal->month->monthButtons[11], cal->textTitle, cal->entry->typeList}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(w->font().pointSizeF(), 8.25);
        EXPECT_TRUE(w->font().bold());
        EXPECT_FALSE(w->font().italic());
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
    EXPECT_EQ(folder.read("vestrino.ini"), fileBefore);
}

TEST_F(ConfigurationWindowTest, DateFormatClickWritesTheNewFormatForTheNextStart) {
    ConfigurationWindow* dt = Open(Defaults());
    ASSERT_NE(dt, nullptr);
    const std::string fileBefore = folder.read("vestrino.ini");

    // usaDates is already the checked format, so triggering it shows nothing and writes nothing.
    dt->usaDatesAction->trigger();  // already ticked
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(dt->usaDatesAction->isChecked());
    EXPECT_FALSE(dt->ukDatesAction->isChecked());
    EXPECT_EQ(folder.read("vestrino.ini"), fileBefore);

    dt->ukDatesAction->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kRestartNotice);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(dt->usaDatesAction->isChecked());
    EXPECT_TRUE(dt->ukDatesAction->isChecked());
    const std::vector<std::string> lines = ReadSettingsLines(folder.path().toStdString());
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[4], "dd/mm/yy");
    EXPECT_FALSE(state().settings.ukDates);  // dates keep their order until the next start
    EXPECT_TRUE(dt->isVisible());

    // Triggering the already chosen UK format gives no second notice.
    dt->ukDatesAction->trigger();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(dt->ukDatesAction->isChecked());
}

// Under skin 0, pressing the background sample opens no colour dialog, so the queued blue answer
// is left unused. Under the custom skin, the cancelled answer pushed to the front leaves the
// shapes colour at 0x94CFFF. The buttons press then takes the blue answer, and its sample shows
// blue with white contrasting text.
TEST_F(ConfigurationWindowTest, CustomColoursArePickedOnlyUnderTheCustomSkin) {
    ConfigurationWindow* dt = Open(Defaults());
    ASSERT_NE(dt, nullptr);
    Settings& s = state().settings;
    services.colorAnswers.push_back(QColor(0, 0, 255));
    PressOn(dt->backgroundSample, {5, 5});
    EXPECT_EQ(services.colorAnswers.size(), 1u);  // no dialog under skin 0
    EXPECT_EQ(s.customBackgroundColor.value(), 0xCEEBFF);

    dt->skinButtons[kCustomSkin]->click();
    services.colorAnswers.push_front(std::nullopt);  // Cancel
    PressOn(dt->shapesSample, {5, 5});
    EXPECT_EQ(s.customShapesColor.value(), 0x94CFFF);
    PressOn(dt->buttonsSample, {5, 5});
    EXPECT_EQ(s.customButtonsColor.value(), static_cast<int>(Rgb(0, 0, 255)));
    EXPECT_EQ(dt->buttonsSample->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(dt->buttonsSample->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(ConfigurationWindowTest, SaveWritesLinesFiveToNineteenAndKeepsTheFirstFour) {
    Settings s = Defaults();
    // SetWithText keeps the stored text next to the value. The expected file shows the first four
    // lines written back exactly as given, odd spaces and leading zero included.
    s.previousPopupDay.SetWithText(39000, "  39000");
    s.lastPopupDay.SetWithText(39001, "39001 ");
    s.popupCountDay.SetWithText(39002, "039002");
    s.popupShowCount.SetWithText(3, "3");
    ConfigurationWindow* dt = Open(s);
    ASSERT_NE(dt, nullptr);

    dt->skinButtons[kCustomSkin]->click();
    services.colorAnswers.push_back(QColor(0, 0, 255));
    PressOn(dt->backgroundSample, {5, 5});
    dt->bootCountBar->setValue(9);
    dt->previewDaysBar->setValue(0);
    dt->saveButton->click();

    // Formats a Colour the way a settings line writes a number.
    const auto number = [](Colour c) { return SettingText(static_cast<int>(c)); };
    // Lines 9-11 hold the colours in effect before the save applied the new skin.
    EXPECT_EQ(
        folder.read("vestrino.ini"),
        "  39000\r\n39001 \r\n039002\r\n3\r\nmm/dd/yy\r\n 9 \r\n 0 \r\n 5 \r\n" +
            number(Rgb(151, 150, 152)) + "\r\n" + number(Rgb(81, 80, 82)) + "\r\n" +
            number(Rgb(81, 80, 82)) + "\r\n" + number(Rgb(0, 0, 255)) +
            "\r\n&H94CFFF\r\n&H94CFFF\r\nMS Sans Serif\r\n 8.25 \r\nTrue\r\nFalse\r\n 0 \r\n");
    EXPECT_FALSE(dt->isVisible());
    // The main window shows the custom colours at once.
    EXPECT_EQ(state().settings.backgroundColor.value(), static_cast<int>(Rgb(0, 0, 255)));
    EXPECT_EQ(cal->surface()->palette().color(QPalette::Window), QColor(0, 0, 255));
    // The custom skin has no picture, so the main window's skin picture is null after the save.
    EXPECT_TRUE(cal->skinSurface().picture().isNull());
    EXPECT_EQ(cal->textTitle->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

// Drives the real font dialog, with the program's own size list.
TEST(FontDialog, OffersSizesSixToTenOnly) {
    Services services;
    QStringList offered;
    // A zero-delay timer fires once the modal dialog's event loop is running. The dialog is then
    // the active modal widget.
    QTimer::singleShot(0, [&offered] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
            bool ok = false;
            // Only the list whose first item reads as a number is taken, which is the size list.
            // The family and style lists are skipped.
            list->item(0)->text().toDouble(&ok);
            if (!ok) continue;
            for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
            // Picks the last size offered and accepts the dialog. The result should then be size
            // 10 with the other starting fields unchanged.
            list->setCurrentRow(list->count() - 1);
        }
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<FontChoice> chosen = services.ChooseFont(
        nullptr, FontChoice{QStringLiteral("MS Sans Serif"), 8.25, true, false, QColor(Qt::black)});
    EXPECT_EQ(offered, (QStringList{"6", "7", "8", "8.25", "9", "10"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->size, 10);
    EXPECT_EQ(chosen->name, QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(chosen->bold);
    EXPECT_EQ(chosen->color, QColor(Qt::black));
}

}  // namespace
}  // namespace vestrino
