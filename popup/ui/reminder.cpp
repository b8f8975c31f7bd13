/*
 * Shows the reminder lines due today in a fixed-size pop-up, one at a time, and lets the user step
 * to the next line or delete the one on display. Form_Load first applies the skin, then plans the
 * pop-up and writes the settings back. It then applies the user font, fills dueList_ and calls
 * loadreminders, which advances dueIndex_ and fills the heading and text box. Command2_Click
 * builds a reduced table with the scheduling delete functions, rewrites the store, rereads and
 * sorts it, then moves on to the next entry. End is where the window closes: finished_ makes it
 * act only once, and later clicks, deletes or loads return early.
 */
#include "popup/ui/reminder.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "appearance/colours_in_effect.h"
#include "appearance/skins.h"
#include "calendar/field_values.h"
#include "platform/button_pictures.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/locale_names.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "scheduling/current_set.h"
#include "scheduling/edit_delete.h"
#include "scheduling/ui/scope_questions.h"
#include "popup/popup_plan.h"
#include "store/settings_file.h"

namespace vestrino {

namespace {

// Builds a button whose icon is the pop-up face picture for `word`, sized to that picture, with
// `word` as its tooltip.
QPushButton* PictureButton(const QString& word, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const QPixmap face = PopupButtonFace(word);
    button->setIcon(QIcon(face));
    button->setIconSize(face.size());
    button->setToolTip(word);
    return button;
}

}  // namespace

Reminder::Reminder(ReminderStore& store, Settings& settings, Services& services, int today,
                   QWidget* parent)
    : QWidget(parent), store_(store), settings_(settings), services_(services), today_(today) {
    setWindowTitle(QStringLiteral("                          Reminder"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The fixed size together with the fixed-size hint keeps the window from being resized.
    setFixedSize(Twips(4740), Twips(3000));

    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(DesignFont());
    SetBackColor(Label1, static_cast<int>(kWhite));
    SetTextColor(Label1, static_cast<int>(kBlack));
    // The heading band ends exactly where the text box begins: 495 + 270 = 765, the text box's
    // top.
    PlaceTwips(Label1, 330, 495, 4080, 270);

    Text1 = new TextBox(this);
    Text1->setFrameStyle(QFrame::NoFrame);
    // No scroll bar of its own; one appears only for a text too long for the box.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBackColor(Text1, static_cast<int>(kWhite));
    PlaceTwips(Text1, 330, 765, 4080, 1470);

    Command1 = PictureButton(QStringLiteral("Next"), this);
    PlaceTwips(Command1, 1106, 2370, 1035, 375);
    Command2 = PictureButton(QStringLiteral("Delete"), this);
    PlaceTwips(Command2, 2599, 2370, 1035, 375);

    connect(Command1, &QPushButton::clicked, this, &Reminder::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Reminder::Command2_Click);
    // The event filter turns Return or Enter on this button into Command1_KeyPress(13).
    Command1->installEventFilter(this);
    // Focus starts on Next, so pressing Enter steps to the next reminder.
    Command1->setFocus();
}

// Skin and colours are applied before anything else. If PlanPopup finds no data, the window ends
// without writing settings. Otherwise the planned settings are written back before the show
// decision, so the settings file is rewritten even when the pop-up stays hidden.
void Reminder::Form_Load() {
    viewchange_re();
    const PopupPlan plan = PlanPopup(store_, settings_, today_);
    if (plan.noData) return End();
    settings_ = plan.settings;
    // The write's result is only reported; loading continues whether or not it succeeded.
    ReportWrite(services_, this, RewriteSettingsAfterPopup(store_.folder(), settings_, today_));
    ApplyUserFont();
    if (!plan.show) return End();

    DueLines lines = LoadDueLines(store_, today_, plan.daysSinceLastPopup);
    // As with the settings, a failed write of the sorted lines is reported but does not stop the
    // pop-up.
    ReportWrite(services_, this, lines.sorted);
    dueList_ = std::move(lines.due);
    if (dueList_.empty()) return End();
    // Starts at 0 because loadreminders increments first, so the first call shows entry 1.
    dueIndex_ = 0;
    loadreminders();
}

void Reminder::ApplyUserFont() {
    const Settings& s = settings_;
    QFont font(FromCp1252(s.userFontName.value()));
    // A stored size of zero or less falls back to 8.25 points.
    font.setPointSizeF(s.userFontSize.value() > 0 ? s.userFontSize.value() : 8.25);
    font.setBold(s.userFontBold.value());
    font.setItalic(s.userFontItalic.value());
    // The text box and the heading take the same user font and the user text colour; this runs
    // after colorformat_re, so it overrides the black heading set there.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label1)}) {
        w->setFont(font);
        SetTextColor(w, s.userFontColor.value());
    }
}

// dueIndex_ is the 1-based position of the entry on display. With 3 entries, successive calls show
// 1, 2 and 3, and the fourth call ends the window.
void Reminder::loadreminders() {
    ++dueIndex_;
    if (dueIndex_ > static_cast<int>(dueList_.size())) return End();
    const DueEntry& entry = dueList_[static_cast<size_t>(dueIndex_ - 1)];
    Text1->setText(FromCp1252(entry.record.text));
    Label1->setText(FromCp1252(DueHeading(entry, settings_.ukDates, SystemWeekdayNames())));
}

void Reminder::Command1_Click() {
    if (!finished_) loadreminders();
}

void Reminder::Command1_KeyPress(int keyAscii) {
    if (keyAscii == 13) Command1_Click();
}

void Reminder::Command2_Click() {
    // Does nothing once the window has finished, or when dueIndex_ does not point at an entry in
    // dueList_.
    if (finished_ || dueIndex_ < 1 || dueIndex_ > static_cast<int>(dueList_.size())) return;
    const Record& shown = dueList_[static_cast<size_t>(dueIndex_ - 1)].record;
    const std::string text = shown.text;
    const int showDay = LeadingNumber(shown.showDay);
    ReminderStore& store = store_;

    ReminderTable kept;
    QString message;
    // A text ending in the lone mark is deleted at once, without the scope question.
    if (EndsWithLoneMark(text)) {
        kept = PopupDeleteLone(store.table(), showDay, text);
        message = QStringLiteral("Reminder Deleted");
    } else {
        const SetInfo sets = FindSets(store.table(), text, showDay);
        // The question is told whether this text's show days form more than one set.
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
    Text1->setText(message);
    // The window can be closed during this pause, hence the finished_ check that follows.
    services_.Pause(1000);
    if (finished_) return;  // closed during the pause

    // The file is reread and sorted, but dueList_ is not rebuilt, so the next entry comes from the
    // list loaded at start.
    store.ReadDataFile();
    ReportWrite(services_, this, store.SortDataFile());
    loadreminders();
}

void Reminder::Form_Unload() {
    End();
}

// Safe to reach from several paths: the first call hides the window and emits Finished, and later
// calls return at once.
void Reminder::End() {
    if (finished_) return;
    finished_ = true;
    hide();
    emit Finished();
}

void Reminder::viewchange_re() {
    Settings& s = settings_;
    const Skin* skin = FindSkin(s.skinIndex.value());
    if (skin && !skin->popupPicture.empty()) {
        const QString name = QString::fromLatin1(skin->popupPicture.data(),
                                                 static_cast<qsizetype>(skin->popupPicture.size()));
        QPixmap loaded;
        // The skin picture is looked up by name in the store's folder.
        switch (LoadPictureChecked(QDir(QString::fromStdString(store_.folder())).filePath(name), loaded)) {
            case PictureLoad::Loaded:
                picture_ = loaded;
                break;
            case PictureLoad::Missing:
                services_.MessageBox(this, QString::fromLatin1(kSkinPictureFailed), MsgButtons::OK, MsgIcon::None);
                // In memory only: the settings file keeps its colour lines.
                s.backgroundColor.Set(s.customBackgroundColor.value());
                s.buttonsColor.Set(s.customButtonsColor.value());
                break;
            case PictureLoad::NotAPicture:
                // Returning here skips colorformat_re, so the colours set in the constructor stay.
                return;  // the window keeps its design colours
        }
    }
    // Reached when there is no skin or picture, when the picture loaded, or when it was missing
    // and the custom colours were copied in.
    colorformat_re();
}

void Reminder::colorformat_re() {
    const Settings& s = settings_;
    SetBackColor(this, s.backgroundColor.value());
    SetBackColor(Command1, s.buttonsColor.value());
    SetBackColor(Command2, s.buttonsColor.value());
    SetTextColor(Label1, static_cast<int>(kBlack));
    update();
}

void Reminder::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Reminder::paintEvent(QPaintEvent*) {
    // Without a picture the background colour set by colorformat_re shows.
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool Reminder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and Enter both go through the key-press path as code 13; the key press is
            // consumed.
            Command1_KeyPress(13);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vestrino
