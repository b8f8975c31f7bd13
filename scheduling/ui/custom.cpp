/*
 * Builds and runs the "More Reminder Options" window: a unit list and four bars (days per cycle,
 * interval, number of cycles, preview days) whose values make a summary sentence. Each bar's
 * handler shows its value in its Label1 slot, lets the custom-cycle rules correct the interval,
 * then calls Text1_Change, which rebuilds the sentence and the interval caption from Values(). The
 * shared CustomCycle is written only when an interval is corrected (its unit) and on Save Data
 * (the whole cycle). Colours are reapplied from the settings whenever the window is shown or
 * activated.
 */
#include "scheduling/ui/custom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "appearance/ui/appearance_state.h"
#include "store/settings.h"
#include "platform/colors.h"
#include "platform/services.h"

namespace vestrino {
namespace {

}  // namespace

// Holds references, not copies, so the cycle, settings, appearance and services must outlive the
// window. Having the main window as parent lets Cal find an open window among its direct children.
Custom::Custom(CustomCycle& cycle, const Settings& settings, const AppearanceState& appearance,
               Services& services, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      cycle_(cycle),
      settings_(settings),
      appearance_(appearance),
      services_(services) {
    // Closing deletes the window, so each later open starts again from the bars' built-in values.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("More Reminder Options"));
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    setFont(DesignFont(8.25));
    // The outer size is 8550 x 5685 twips; this is what lies inside the border and title.
    setFixedSize(Twips(8430), Twips(5220));
    BuildControls();

    Combo1->addItems({QStringLiteral("Every X days"), QStringLiteral("Every X weeks"),
                      QStringLiteral("Every X months")});
    Combo1->clearSelection(QStringLiteral("Select Reminder Type"));
    // These are connected after BuildControls has set the starting values, so setting those values
    // ran no handler.
    connect(Combo1, &ComboBox::Click, this, &Custom::Combo1_Click);
    connect(HScroll1, &ScrollBar::Change, this, &Custom::HScroll1_Change);
    connect(HScroll2, &ScrollBar::Change, this, &Custom::HScroll2_Change);
    connect(HScroll3, &ScrollBar::Change, this, &Custom::HScroll3_Change);
    connect(HScroll4, &ScrollBar::Change, this, &Custom::HScroll4_Change);
    connect(Command1, &ActionButton::Click, this, &Custom::Command1_Click);
    viewchange_cu();

    // rect() is read after setFixedSize, so the window is centred with its final size; without a
    // parent the primary screen is used.
    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void Custom::BuildControls() {
    Label1[8] = NewLabel(this, QString::fromLatin1(kCustomInstruction), Qt::AlignHCenter);
    Label1[8]->setWordWrap(true);
    Label1[8]->setFont(DesignFont(9.75));
    PlaceTwips(Label1[8], 630, 300, 7290, 795);

    Combo1 = new ComboBox(this);
    PlaceTwips(Combo1, 3060, 1080, 2415, 315);

    // One row per bar: caption on the left, value on the right.
    auto row = [this](int captionIndex, const char* caption, ScrollBar*& bar, int valueIndex,
                      int top, int first, int last, int value) {
        Label1[static_cast<size_t>(captionIndex)] =
            NewLabel(this, QString::fromLatin1(caption), Qt::AlignRight);
        PlaceTwips(Label1[static_cast<size_t>(captionIndex)], 2595, top, 2085, 225);
        bar = new ScrollBar(Qt::Horizontal, this);
        bar->setRange(first, last);
        bar->setValue(value);
        bar->setPageStep(1);  // a click in the track moves one step, as the arrows do
        PlaceTwips(bar, 4860, top, 495, 225);
        Label1[static_cast<size_t>(valueIndex)] =
            NewLabel(this, QString::number(value), Qt::AlignHCenter);
        PlaceTwips(Label1[static_cast<size_t>(valueIndex)], 5520, top, 495, 225);
    };
    row(6, "Days/weeks/months", HScroll2, 1, 1560, 1, 365, 2);
    row(4, "Days per cycle", HScroll1, 0, 1860, 1, 365, 1);
    row(5, "Number of cycles", HScroll3, 2, 2160, 1, 365, 1);
    row(7, "Preview days", HScroll4, 3, 2460, 0, 14, 0);

    Text1 = new TextBox(this);
    Text1->setLocked(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(DesignFont(9.75));
    PlaceTwips(Text1, 1538, 3300, 5475, 885);

    Command1 = new ActionButton(QStringLiteral("Save Data"), this);
    PlaceTwips(Command1, 3578, 4680, 1395, 450);
}

bool Custom::event(QEvent* event) {
    // The colours may have changed in the configuration while this window stayed open.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) viewchange_cu();
    return QWidget::event(event);
}

// Reads the colours anew at each call instead of keeping them.
void Custom::viewchange_cu() {
    const Settings& settings = settings_;
    // Only the form's own face; the text box and the list keep their white.
    QPalette face = palette();
    face.setColor(QPalette::Window, FromVbColor(settings.backgroundColor.value()));
    setPalette(face);
    setAutoFillBackground(true);
    SetBackColor(Command1, settings.buttonsColor.value());
    SetTextColor(Command1, appearance_.ButtonsTextColor);
    for (QLabel* label : Label1) SetTextColor(label, appearance_.BackgroundTextColor);
}

// Gives the unit index, then the values of HScroll1..4 in order. Handlers call it after updating
// their own label, so it carries the new value.
CustomWindowValues Custom::Values() const {
    return {Combo1->currentIndex(), HScroll1->value(), HScroll2->value(), HScroll3->value(),
            HScroll4->value()};
}

void Custom::Combo1_Click() {
    Text1_Change();
}

void Custom::HScroll1_Change() {
    Label1[0]->setText(QString::number(HScroll1->value()));
    const CustomWindowValues v = Values();
    // A cycle must fit inside its interval; corrected without a word.
    const int interval = IntervalAfterDaysPerCycleChange(v.unit, v.daysPerCycle, v.interval);
    // Setting HScroll2 runs HScroll2_Change, whose check and summary rebuild finish before this
    // handler's own Text1_Change.
    if (interval != v.interval) HScroll2->setValue(interval);
    Text1_Change();
}

void Custom::HScroll2_Change() {
    Label1[1]->setText(QString::number(HScroll2->value()));
    const CustomWindowValues v = Values();
    // When the interval is not acceptable for the unit and days per cycle, the message is shown
    // first. The bar is then set to check.interval, which runs this handler again with that value.
    const IntervalCheck check = CheckIntervalChange(v.unit, v.daysPerCycle, v.interval);
    if (check.corrected) {
        services_.MessageBox(this, QString::fromLatin1(check.message.c_str()), MsgButtons::OK,
                                   MsgIcon::Information);
        // The saved unit follows the correction even if the window is then closed unsaved.
        cycle_.unit = v.unit;
        HScroll2->setValue(check.interval);
    }
    Text1_Change();
}

void Custom::HScroll3_Change() {
    Label1[2]->setText(QString::number(HScroll3->value()));
    Text1_Change();
}

void Custom::HScroll4_Change() {
    Label1[3]->setText(QString::number(HScroll4->value()));
    Text1_Change();
}

void Custom::Text1_Change() {
    const CustomWindowValues v = Values();
    const std::optional<CustomSummary> summary = BuildCustomSummary(v);
    // Without a summary, the caption, the minimum and the sentence are left as they were.
    if (!summary) return;
    // With days the interval is moved past the cycle; that change comes back here first.
    if (summary->interval != v.interval) HScroll2->setValue(summary->interval);
    Label1[6]->setText(QString::fromLatin1(summary->label.c_str()));
    // The interval's lowest value follows the unit at every rebuild, so switching the unit changes
    // how low the bar can go.
    HScroll2->setMin(IntervalMinimum(v.unit));
    Text1->setText(QString::fromLatin1(summary->sentence.c_str()));
}

// With no unit chosen, the window stays open and cycle_ is untouched. Otherwise the five values
// become the shared cycle, and closing deletes the window.
void Custom::Command1_Click() {
    const CustomWindowValues v = Values();
    if (v.unit == kNoCycleUnit) {
        services_.MessageBox(this, QString::fromLatin1(kCustomUnitMissing), MsgButtons::OK,
                                   MsgIcon::Exclamation);
        return;
    }
    cycle_ = CycleFromWindow(v);
    close();
}

}  // namespace vestrino
