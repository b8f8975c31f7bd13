#include "scheduling/ui/custom_cycle_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "appearance/ui/appearance.h"
#include "platform/colors.h"
#include "platform/help_key.h"
#include "platform/services.h"
#include "store/settings.h"

namespace vestrino {
namespace {}  // namespace

CustomCycleWindow::CustomCycleWindow(CustomCycle& cycle, const Settings& settings,
                                     const AppearanceState& appearance, Services& services,
                                     QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      cycle_(cycle),
      settings_(settings),
      appearance_(appearance),
      services_(services) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("More Reminder Options"));
    GiveHelpKey(this, QStringLiteral("custom-cycles"));
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    setFont(DesignFont(8.25));
    // The outer size is 8550 x 5685 twips; this is what lies inside the border and title.
    setFixedSize(Twips(8430), Twips(5220));
    BuildControls();

    unitList->addItems({QStringLiteral("Every X days"), QStringLiteral("Every X weeks"),
                        QStringLiteral("Every X months")});
    unitList->clearSelection(QStringLiteral("Select Reminder Type"));
    connect(unitList, &ComboBox::Click, this, &CustomCycleWindow::UnitChosen);
    connect(daysPerCycleBar, &ScrollBar::Change, this, &CustomCycleWindow::ShowDaysPerCycle);
    connect(intervalBar, &ScrollBar::Change, this, &CustomCycleWindow::ShowInterval);
    connect(cyclesBar, &ScrollBar::Change, this, &CustomCycleWindow::ShowCycles);
    connect(previewDaysBar, &ScrollBar::Change, this, &CustomCycleWindow::ShowPreviewDays);
    connect(saveButton, &ActionButton::Click, this, &CustomCycleWindow::SaveData);
    CloseOnEscape(this);  // closes without keeping the values, as the close box does
    // "Save Data" only keeps the shown cycle for "Set Reminder" (no file is written) and asks
    // for a unit when none is chosen, so it is Return's default.
    ReturnPressesDefault(this, saveButton);
    ApplyAppearance();

    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void CustomCycleWindow::BuildControls() {
    labels[8] = NewLabel(this, QString::fromLatin1(kCustomInstruction), Qt::AlignHCenter);
    labels[8]->setWordWrap(true);
    labels[8]->setFont(DesignFont(9.75));
    PlaceTwips(labels[8], 630, 300, 7290, 795);

    unitList = new ComboBox(this);
    PlaceTwips(unitList, 3060, 1080, 2415, 315);

    // One row per bar: caption on the left, value on the right.
    auto row = [this](int captionIndex, const char* caption, ScrollBar*& bar, int valueIndex,
                      int top, int first, int last, int value) {
        labels[static_cast<size_t>(captionIndex)] =
            NewLabel(this, QString::fromLatin1(caption), Qt::AlignRight);
        PlaceTwips(labels[static_cast<size_t>(captionIndex)], 2595, top, 2085, 225);
        bar = new ScrollBar(Qt::Horizontal, this);
        bar->setRange(first, last);
        bar->setValue(value);
        bar->setPageStep(1);  // a click in the track moves one step, as the arrows do
        PlaceTwips(bar, 4860, top, 495, 225);
        labels[static_cast<size_t>(valueIndex)] =
            NewLabel(this, QString::number(value), Qt::AlignHCenter);
        PlaceTwips(labels[static_cast<size_t>(valueIndex)], 5520, top, 495, 225);
    };
    row(6, "Days/weeks/months", intervalBar, 1, 1560, 1, 365, 2);
    row(4, "Days per cycle", daysPerCycleBar, 0, 1860, 1, 365, 1);
    row(5, "Number of cycles", cyclesBar, 2, 2160, 1, 365, 1);
    row(7, "Preview days", previewDaysBar, 3, 2460, 0, 14, 0);

    summaryBox = new TextBox(this);
    summaryBox->setLocked(true);
    summaryBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryBox->setFont(DesignFont(9.75));
    PlaceTwips(summaryBox, 1538, 3300, 5475, 885);

    saveButton = new ActionButton(QStringLiteral("Save Data"), this);
    PlaceTwips(saveButton, 3578, 4680, 1395, 450);
}

bool CustomCycleWindow::event(QEvent* event) {
    // The colours may have changed in the configuration while this window stayed open.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) ApplyAppearance();
    return QWidget::event(event);
}

void CustomCycleWindow::ApplyAppearance() {
    // Only the form's own face; the text box and the list keep their white.
    AppearanceRoles roles;
    roles.faces = {this};
    roles.buttons = {saveButton};
    for (QLabel* label : labels) roles.captions << label;
    ApplyColours(roles, settings_);
    ApplyTextColours(roles, appearance_);
}

CustomWindowValues CustomCycleWindow::Values() const {
    return {unitList->currentIndex(), daysPerCycleBar->value(), intervalBar->value(),
            cyclesBar->value(), previewDaysBar->value()};
}

void CustomCycleWindow::UnitChosen() {
    ShowSummary();
}

void CustomCycleWindow::ShowDaysPerCycle() {
    labels[0]->setText(QString::number(daysPerCycleBar->value()));
    const CustomWindowValues v = Values();
    // A cycle must fit inside its interval; corrected without a word.
    const int interval = IntervalAfterDaysPerCycleChange(v.unit, v.daysPerCycle, v.interval);
    if (interval != v.interval) intervalBar->setValue(interval);
    ShowSummary();
}

void CustomCycleWindow::ShowInterval() {
    labels[1]->setText(QString::number(intervalBar->value()));
    const CustomWindowValues v = Values();
    const IntervalCheck check = CheckIntervalChange(v.unit, v.daysPerCycle, v.interval);
    if (check.corrected) {
        // The saved unit follows the correction even if the window is then closed unsaved.
        cycle_.unit = v.unit;
        // The bar goes back at once (that change finds nothing to report); the message waits
        // until the press on the bar has ended, and one at a time is enough.
        if (!intervalMessagePending_) {
            intervalMessagePending_ = true;
            intervalBar->AfterPress([this, message = QString::fromLatin1(check.message.c_str())] {
                services_.MessageBox(this, message, MsgButtons::OK, MsgIcon::Information);
                intervalMessagePending_ = false;
            });
        }
        intervalBar->setValue(check.interval);
    }
    ShowSummary();
}

void CustomCycleWindow::ShowCycles() {
    labels[2]->setText(QString::number(cyclesBar->value()));
    ShowSummary();
}

void CustomCycleWindow::ShowPreviewDays() {
    labels[3]->setText(QString::number(previewDaysBar->value()));
    ShowSummary();
}

void CustomCycleWindow::ShowSummary() {
    const CustomWindowValues v = Values();
    const std::optional<CustomSummary> summary = BuildCustomSummary(v);
    if (!summary) return;
    // With days the interval is moved past the cycle; that change comes back here first.
    if (summary->interval != v.interval) intervalBar->setValue(summary->interval);
    labels[6]->setText(QString::fromLatin1(summary->label.c_str()));
    intervalBar->setMin(IntervalMinimum(v.unit));
    summaryBox->setText(QString::fromLatin1(summary->sentence.c_str()));
}

void CustomCycleWindow::SaveData() {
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
