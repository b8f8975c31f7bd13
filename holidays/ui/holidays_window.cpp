/*
 * Builds and runs the holiday window: a fixed layout of check boxes, two scroll bars with value
 * labels and a save button, all placed in twips. The constructor builds the controls, sets the
 * bars to their defaults and ticks each box from the holiday file, keeping those ticks as
 * ticksAtOpening_. SaveAndExit pairs those ticks with the boxes as they stand into a
 * HolidaySaveRequest and lets PlanHolidaySave decide. It then shows any refusal or removal
 * question, writes through WriteHolidaySave, and closes only once the reminders are written.
 * Colours are applied at construction and again on each show or activation.
 */
#include "holidays/ui/holidays_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "appearance/ui/appearance.h"
#include "calendar/selection.h"
#include "holidays/holiday_save.h"
#include "platform/help_key.h"
#include "platform/services.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {
namespace {

constexpr char kInstructions[] =
    "Select Holidays and Observances from the list below. To have different preview days "
    "and/or years you need to add each holiday one at a time. You can delete a holiday "
    "reminder by unchecking it.     Do NOT uncheck existing holidays when you add new ones.  "
    "Unchecking existing holidays will cause them to be deleted. Adding new holidays will not "
    "change any settings of existing ones.";

// PlainText keeps a caption from being read as rich text; vertical centring is added to whatever
// horizontal alignment the caller passes.
QLabel* NewLabel(QWidget* parent, const QString& caption, Qt::Alignment alignment,
                 const char* oldName) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setObjectName(QString::fromLatin1(oldName));
    return label;
}

ScrollBar* NewBar(QWidget* parent, int first, int last, const char* oldName) {
    auto* bar = new ScrollBar(Qt::Horizontal, parent);
    bar->setRange(first, last);
    bar->setPageStep(1);                   // a click in the track moves one step, as the arrows do
    bar->setFocusPolicy(Qt::StrongFocus);  // arrow keys change it once tabbed to
    bar->setObjectName(QString::fromLatin1(oldName));
    return bar;
}

// Four columns of five boxes: the left edge and width of each column, in twips.
struct BoxColumn {
    int left;
    int width;
};
// Box h goes in column h / 5 at row h % 5, so box 7 sits at left 2880, top 2175, and is 1590 wide.
constexpr std::array<BoxColumn, 4> kBoxColumns = {
    {{375, 1890}, {2880, 1590}, {5370, 1590}, {7875, 1590}}};
constexpr std::array<int, 5> kBoxTops = {1275, 1725, 2175, 2625, 3075};

// Two boxes take a width other than their column's; box 10, at left 5370 and 2010 wide, still ends
// before the next column at 7875.
int BoxWidth(int index) {
    if (index == 10) return 2010;
    if (index == 19) return 1785;
    return kBoxColumns[static_cast<size_t>(index / 5)].width;
}

}  // namespace

HolidaysWindow::HolidaysWindow(ReminderStore& store, Selection& selection, const Settings& settings,
                               const AppearanceState& appearance, Services& services, int today,
                               QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      store_(store),
      selection_(selection),
      settings_(settings),
      appearance_(appearance),
      services_(services),
      today_(today) {
    // Each opening builds a new window, and with this flag close() also deletes it, so nothing may
    // touch the window after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Holidays"));
    setWindowTitle(QStringLiteral("Holidays and Observances"));
    GiveHelpKey(this, QStringLiteral("holidays"));
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    font.setPointSizeF(8.25);
    setFont(font);
    // The controls sit at absolute twip positions, so the window cannot be resized.
    setFixedSize(Twips(10035), Twips(5625));
    BuildControls();

    connect(previewDaysBar, &ScrollBar::Change, this, &HolidaysWindow::ShowPreviewDays);
    connect(yearsBar, &ScrollBar::Change, this, &HolidaysWindow::ShowYears);
    connect(saveButton, &ActionButton::Click, this, &HolidaysWindow::SaveAndExit);
    // These starting values match the defaults in HolidaySaveRequest: 1 preview day and 5 years.
    previewDaysBar->setValue(1);
    yearsBar->setValue(5);
    // The value labels are built empty; calling these directly fills them whether or not setValue
    // emitted Change.
    ShowPreviewDays();
    ShowYears();

    // Read once here; SaveAndExit compares the boxes against these ticks, not against the file as
    // it stands at save time.
    ticksAtOpening_ = LoadHolidayFile(store_.folder());
    for (int h = 0; h < kHolidayCount; ++h)
        holidayBoxes[static_cast<size_t>(h)]->setChecked(ticksAtOpening_[static_cast<size_t>(h)]);
    ApplyColours();
}

void HolidaysWindow::BuildControls() {
    instructions = NewLabel(this, QString::fromLatin1(kInstructions), Qt::AlignLeft, "Label5");
    instructions->setWordWrap(true);
    PlaceTwips(instructions, 870, 120, 8505, 975);

    for (int h = 0; h < kHolidayCount; ++h) {
        const std::string_view caption = kHolidayCaptions[static_cast<size_t>(h)];
        auto* box = new QCheckBox(
            QString::fromLatin1(caption.data(), static_cast<int>(caption.size())), this);
        // The index in the object name matches the box's place in holidayBoxes and in
        // kHolidayCaptions.
        box->setObjectName(QStringLiteral("Check1(%1)").arg(h));
        PlaceTwips(box, kBoxColumns[static_cast<size_t>(h / 5)].left,
                   kBoxTops[static_cast<size_t>(h % 5)], BoxWidth(h), 315);
        holidayBoxes[static_cast<size_t>(h)] = box;
    }

    previewDaysCaption =
        NewLabel(this, QStringLiteral("Number of preview days"), Qt::AlignRight, "Label3");
    PlaceTwips(previewDaysCaption, 3420, 3810, 2115, 195);
    previewDaysBar = NewBar(this, 0, 30, "HScroll1");
    PlaceTwips(previewDaysBar, 5685, 3810, 495, 225);
    previewDaysValue = NewLabel(this, QString(), Qt::AlignHCenter, "Label1");
    PlaceTwips(previewDaysValue, 6300, 3810, 315, 195);

    yearsCaption = NewLabel(this, QStringLiteral("Number of years"), Qt::AlignRight, "Label4");
    PlaceTwips(yearsCaption, 3420, 4110, 2115, 195);
    yearsBar = NewBar(this, 1, 10, "HScroll2");
    PlaceTwips(yearsBar, 5685, 4110, 495, 225);
    yearsValue = NewLabel(this, QString(), Qt::AlignHCenter, "Label2");
    PlaceTwips(yearsValue, 6300, 4110, 315, 195);

    saveButton = new ActionButton(QStringLiteral("Save and Exit"), this);
    saveButton->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(saveButton, 4230, 4575, 1575, 375);

    // Tab goes down each column of boxes in turn, then to the bars and the button.
    QWidget* previous = holidayBoxes[0];
    for (int h = 1; h < kHolidayCount; ++h) {
        setTabOrder(previous, holidayBoxes[static_cast<size_t>(h)]);
        previous = holidayBoxes[static_cast<size_t>(h)];
    }
    for (QWidget* next : {static_cast<QWidget*>(previewDaysBar), static_cast<QWidget*>(yearsBar),
                          static_cast<QWidget*>(saveButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

bool HolidaysWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) ApplyColours();
    return QWidget::event(event);
}

void HolidaysWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Closes without writing; because of WA_DeleteOnClose, the window is then deleted.
            close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The window's one action; removals are asked about before anything is written.
            SaveAndExit();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void HolidaysWindow::ApplyColours() {
    AppearanceRoles roles;
    roles.faces = {this};
    roles.buttons = {saveButton};
    roles.captions = {instructions, previewDaysCaption, previewDaysValue, yearsCaption, yearsValue};
    // The boxes are see-through beside their squares, which stay white so that a tick reads
    // on every skin.
    for (QCheckBox* box : holidayBoxes) roles.captions.append(box);
    // The shared colouring runs first so that the palette changes below are the last ones set on
    // the boxes.
    vestrino::ApplyColours(roles, settings_);
    ApplyTextColours(roles, appearance_);
    // The tick is drawn in the text colour: black on the white square, whatever the caption's.
    for (QCheckBox* box : holidayBoxes) {
        // Only Base and the Active and Inactive text colours are changed; the rest of each box's
        // palette keeps the skin's colours.
        QPalette square = box->palette();
        square.setColor(QPalette::Base, Qt::white);
        square.setColor(QPalette::Active, QPalette::Text, Qt::black);
        square.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
        box->setPalette(square);
    }
}

void HolidaysWindow::ShowPreviewDays() {
    previewDaysValue->setText(QString::number(previewDaysBar->value()));
}

void HolidaysWindow::ShowYears() {
    yearsValue->setText(QString::number(yearsBar->value()));
}

HolidayTicks HolidaysWindow::Ticks() const {
    HolidayTicks ticks{};
    for (int h = 0; h < kHolidayCount; ++h)
        ticks[static_cast<size_t>(h)] = holidayBoxes[static_cast<size_t>(h)]->isChecked();
    return ticks;
}

void HolidaysWindow::ShowProblem(const std::string& text) {
    // Only an OK button is offered, so the answer is not looked at.
    services_.MessageBox(this, QString::fromStdString(text), MsgButtons::OK, MsgIcon::Exclamation);
}

void HolidaysWindow::SaveAndExit() {
    // The bars' ranges, 0..30 and 1..10, keep the values within what the request expects.
    const HolidaySaveRequest request{ticksAtOpening_, Ticks(), previewDaysBar->value(),
                                     yearsBar->value(), today_};
    HolidaySavePlan plan = PlanHolidaySave(store_.table(), request);
    // A refused save writes nothing and leaves the window open with the boxes as the user left
    // them.
    if (!plan.refusal.empty()) {
        ShowProblem(plan.refusal);
        return;
    }
    // Any answer other than OK returns with nothing written and the window still open.
    if (!plan.question.empty() &&
        services_.MessageBox(this, QString::fromLatin1(plan.question.c_str()), MsgButtons::OKCancel,
                             MsgIcon::Exclamation) != kAnswerOK)
        return;

    HolidaySaveWrites writes;
    {
        // The hourglass lives only for the writing, so it is gone before any message box appears.
        Hourglass hourglass;
        writes = WriteHolidaySave(store_, plan, request.after);
    }
    // The holiday file was not attempted either, so both files stay as they were and the window
    // stays open for another try.
    if (!writes.reminders.ok) {
        ShowProblem(writes.reminders.message + "\n\nNothing was saved.");
        return;
    }
    // The reminders are written: saving again from this window would write them twice.
    if (!writes.ticks.ok)
        ShowProblem(writes.ticks.message +
                    "\n\nThe holiday reminders were saved, but which holidays are checked was "
                    "not recorded.");
    // Done before the signal so that listeners see the current year, as the signal's comment
    // promises.
    selection_.SelectedYear = DateOf(today_).year;
    // Emitted before close(), since closing deletes the window.
    emit saved();
    close();
}

}  // namespace vestrino
