/*
 * Runs the start-up pop-up window. The constructor lays out the heading, text box and picture
 * buttons at fixed twip positions. Start applies the skin, writes the counted settings back and
 * loads the due list, and then ShowNext, Next and DeleteShown step through that list one line at a
 * time. dueIndex_ is the 1-based position of the line on display, and every path out goes through
 * End, which hides the window and emits ended() once. finished_ and pausing_ keep the handlers
 * from acting after the end or during the pause that follows a deletion.
 */
#include "popup/ui/popup_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "appearance/colours_in_effect.h"
#include "appearance/skins.h"
#include "appearance/ui/appearance.h"
#include "platform/button_pictures.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/help_key.h"
#include "platform/locale_names.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "popup/popup_plan.h"
#include "scheduling/current_set.h"
#include "scheduling/edit_delete.h"
#include "scheduling/ui/scope_questions.h"
#include "store/settings_file.h"

namespace vestrino {

namespace {

// The button shows only its picture face; the word is kept as the tooltip.
QPushButton* PictureButton(const QString& word, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const QPixmap face = PopupButtonFace(word);
    button->setIcon(QIcon(face));
    button->setIconSize(face.size());
    button->setToolTip(word);
    return button;
}

}  // namespace

PopupWindow::PopupWindow(ReminderStore& store, Settings& settings, Services& services, int today,
                         QWidget* parent)
    : QWidget(parent), store_(store), settings_(settings), services_(services), today_(today) {
    setWindowTitle(QStringLiteral("                          Reminder"));
    GiveHelpKey(this, QStringLiteral("popup"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips(4740), Twips(3000));

    headingLabel = new QLabel(this);
    headingLabel->setTextFormat(Qt::PlainText);
    headingLabel->setAlignment(Qt::AlignCenter);
    headingLabel->setFont(DesignFont());
    SetBackColor(headingLabel, static_cast<int>(kWhite));
    SetTextColor(headingLabel, static_cast<int>(kBlack));
    PlaceTwips(headingLabel, 330, 495, 4080, 270);

    textBox = new TextBox(this);
    textBox->setFrameStyle(QFrame::NoFrame);
    // No scroll bar of its own; one appears only for a text too long for the box.
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBackColor(textBox, static_cast<int>(kWhite));
    PlaceTwips(textBox, 330, 765, 4080, 1470);

    nextButton = PictureButton(QStringLiteral("Next"), this);
    PlaceTwips(nextButton, 1106, 2370, 1035, 375);
    deleteButton = PictureButton(QStringLiteral("Delete"), this);
    PlaceTwips(deleteButton, 2599, 2370, 1035, 375);

    connect(nextButton, &QPushButton::clicked, this, &PopupWindow::Next);
    connect(deleteButton, &QPushButton::clicked, this, &PopupWindow::DeleteShown);
    nextButton->installEventFilter(this);
    deleteButton->setAutoDefault(true);  // Return presses Delete when it has the focus
    nextButton->setFocus();
    CloseOnEscape(this);
}

void PopupWindow::Start() {
    ApplyAppearance();
    const PopupPlan plan = PlanPopup(store_, settings_, today_);
    // With no data the run ends before the settings file is touched.
    if (plan.noData) return End();
    // The in-memory settings now carry the new run count and the freshly read font lines, so the
    // rewrite and the font below use them.
    settings_ = plan.settings;
    // In a folder the user was already told cannot be written, the pop-up's own saves are
    // not tried or said again; the lines are still put in order in memory.
    if (!savesWarned_)
        ReportWrite(services_, this, RewriteSettingsAfterPopup(store_.folder(), settings_, today_));
    ApplyUserFont();
    // A start-up past the day's showings ends only after the settings, with its count, were
    // written.
    if (!plan.show) return End();

    DueLines lines = LoadDueLines(store_, today_, plan.daysSinceLastPopup);
    if (!savesWarned_) ReportWrite(services_, this, lines.sorted);
    dueList_ = std::move(lines.due);
    if (dueList_.empty()) return End();
    // ShowNext raises this to 1 before showing, so the first line shown is dueList_[0].
    dueIndex_ = 0;
    ShowNext();
}

void PopupWindow::ApplyUserFont() {
    AppearanceRoles roles;
    roles.userFont = {textBox, headingLabel};
    vestrino::ApplyUserFont(roles, settings_);
}

void PopupWindow::ShowNext() {
    ++dueIndex_;
    // With three due lines the index runs 1, 2, 3; the fourth call reaches 4 and ends the run.
    if (dueIndex_ > static_cast<int>(dueList_.size())) return End();
    const DueEntry& entry = dueList_[static_cast<size_t>(dueIndex_ - 1)];
    textBox->setText(FromCp1252(entry.record.text.str()));
    headingLabel->setText(FromCp1252(DueHeading(entry, settings_.ukDates, SystemWeekdayNames())));
    // Read out by screen readers as one line: the heading, then the reminder.
    textBox->setAccessibleName(headingLabel->text());
    textBox->setAccessibleDescription(textBox->text());
    // Focus goes back to Next, so Return keeps stepping through the list.
    nextButton->setFocus();
}

void PopupWindow::Next() {
    if (!finished_ && !pausing_) ShowNext();
}

void PopupWindow::NextKeyPressed(int keyAscii) {
    // 13 is the carriage return code that the event filter passes for both Return and Enter.
    if (keyAscii == 13) Next();
}

void PopupWindow::DeleteShown() {
    // Clicks during the pause after a deletion would skip a line before it was ever shown.
    if (pausing_) return;
    // Nothing is deleted before the first line is shown or after the run has ended.
    if (finished_ || dueIndex_ < 1 || dueIndex_ > static_cast<int>(dueList_.size())) return;
    const Record& shown = dueList_[static_cast<size_t>(dueIndex_ - 1)].record;
    const std::string text = shown.text.str();
    const int showDay = shown.showDay;
    ReminderStore& store = store_;

    ReminderTable kept;
    QString message;
    // A line ending in the lone mark is deleted at once. Any other line asks how many occurrences
    // to delete, and the dialog is told whether the line belongs to several sets.
    if (EndsWithLoneMark(text)) {
        kept = PopupDeleteLone(store.table(), showDay, text);
        message = QStringLiteral("Reminder Deleted");
    } else {
        const SetInfo sets = FindSets(store.table(), text, showDay);
        const DialogAnswer answer = AskDeleteScope(services_, this, sets.severalSets);
        switch (answer) {
            case DialogAnswer::All:
                message = QStringLiteral("Deleted All Occurrences");
                break;
            case DialogAnswer::One:
                message = QStringLiteral("Deleted One Occurrence");
                break;
            case DialogAnswer::CurrentSet:
                message = QStringLiteral("Deleted Current Set of Occurrences");
                break;
            default:
                return;  // Cancel, or the dialog closed: the same line stays
        }
        kept = PopupDeleteWithScope(store.table(), showDay, text, answer);
    }

    // A failed write leaves the file and the line on display as they were.
    if (!ReportWrite(services_, this, store.Rewrite(kept, false))) return;
    // The message stays in the text box for the one-second pause; meanwhile pausing_ makes Next
    // and Delete wait.
    textBox->setText(message);
    pausing_ = true;
    services_.Pause(1000);
    pausing_ = false;
    if (finished_) return;  // closed during the pause

    // The file is sorted again after the rewrite, but the due list in memory is not reloaded, so
    // the next line shown is the next one picked at start.
    const WriteResult sorted = store.ReadAndSortDataFile();
    if (!savesWarned_) ReportWrite(services_, this, sorted);
    ShowNext();
}

void PopupWindow::CloseBoxPressed() {
    End();
}

void PopupWindow::End() {
    // End runs only once: a close after the run has ended, or a second way out, emits nothing
    // more.
    if (finished_) return;
    finished_ = true;
    hide();
    emit ended();
}

void PopupWindow::ApplyAppearance() {
    Settings& s = settings_;
    const Skin* skin = FindSkin(s.skinIndex.value());
    // A skin without a pop-up picture, or no skin for the index, goes straight to the colours.
    if (skin && !skin->popupPicture.empty()) {
        const QString name = QString::fromLatin1(skin->popupPicture.data(),
                                                 static_cast<qsizetype>(skin->popupPicture.size()));
        QPixmap loaded;
        switch (LoadSkinPicture(QString::fromStdString(store_.folder()), name, loaded)) {
            case PictureLoad::Loaded:
                picture_ = loaded;
                break;
            case PictureLoad::Missing:
                // A missing picture is reported, and the custom colours stand in for the
                // background and buttons before the colours are applied.
                services_.MessageBox(this, QString::fromLatin1(kSkinPictureFailed), MsgButtons::OK,
                                     MsgIcon::None);
                // In memory only: the settings file keeps its colour lines.
                s.backgroundColor.Set(s.customBackgroundColor.value());
                s.buttonsColor.Set(s.customButtonsColor.value());
                break;
            case PictureLoad::NotAPicture:
                return;  // the window keeps its design colours
        }
    }
    ApplyColours();
}

void PopupWindow::ApplyColours() {
    AppearanceRoles roles;
    roles.backgrounds = {this};
    roles.buttons = {nextButton, deleteButton};
    vestrino::ApplyColours(roles, settings_);
    // The heading's text is set black again after the colours are applied.
    SetTextColor(headingLabel, static_cast<int>(kBlack));
    // Repaints so paintEvent draws a newly loaded picture.
    update();
}

void PopupWindow::closeEvent(QCloseEvent* event) {
    CloseBoxPressed();
    event->accept();
}

void PopupWindow::paintEvent(QPaintEvent*) {
    // Without a picture nothing is drawn over the window's own background.
    if (picture_.isNull()) return;
    QPainter painter(this);
    // The picture is drawn unscaled at the window's top left corner.
    painter.drawPixmap(0, 0, picture_);
}

bool PopupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nextButton && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter on Next goes through NextKeyPressed, and returning true keeps the key
        // from reaching the button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            NextKeyPressed(13);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vestrino
