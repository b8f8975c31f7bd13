/*
 * Wraps stock Qt widgets so that windows laid out in twips behave as they expect. Helper functions
 * place and caption controls, and each control class turns the Qt signals it needs into its own
 * Click, Change, Scroll, DropDown or MouseDown signals, wired up in its constructor. ScrollBar
 * does the most work: setEnds picks the direction, and the actionTriggered handler and
 * keyPressEvent keep each step moving toward the end that was clicked or pointed at. Its mouse
 * handlers share a press flag with AfterPress, so deferred calls wait until the press ends. Two
 * free functions give a window Escape-to-close and a Return key for its default button.
 */
#include "platform/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>

namespace vestrino {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    // Integer division truncates each value: 1000 twips gives 66 pixels, not 67.
    widget->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QLabel* NewLabel(QWidget* parent, const QString& caption, Qt::Alignment alignment) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    // A caption given only a horizontal flag, such as Qt::AlignRight, gets AlignRight |
    // AlignVCenter; one with any vertical flag keeps it unchanged.
    if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignVCenter;
    label->setAlignment(alignment);
    return label;
}

QFont DesignFont(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

TwoStateButton::TwoStateButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCheckable(true);
    // toggled fires only when the checked state really changes, and it also fires for setChecked
    // from code, so Click follows both.
    connect(this, &QPushButton::toggled, this, &TwoStateButton::Click);
}

ActionButton::ActionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Return presses the focused button in every window, not only in dialogs.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &ActionButton::Click);
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // Reached with Tab and stepped with the arrow keys; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // valueChanged fires for the user, for setValue, and when setRange clamps the value, so Change
    // covers all three.
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::Scroll);
    // Qt steps by the arrow or track part clicked, not by the end it lies at; with the larger
    // number at the top (left) end, turn each step round so it moves towards the click.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // actionTriggered arrives before Qt applies the step, while value() still holds the old
        // value, so setting the position here replaces Qt's step. With setEnds(100, 0), value 50
        // and single step 1, a single-step-add that Qt would take to 51 is set to 49 instead.
        if (!invertedAppearance()) return;
        switch (action) {
            case SliderSingleStepAdd:
                setSliderPosition(value() - singleStep());
                break;
            case SliderSingleStepSub:
                setSliderPosition(value() + singleStep());
                break;
            case SliderPageStepAdd:
                setSliderPosition(value() - pageStep());
                break;
            case SliderPageStepSub:
                setSliderPosition(value() + pageStep());
                break;
            default:
                break;
        }
    });
}

void ScrollBar::setEnds(int first, int last) {
    // setEnds(10, 1) gives the range 1..10 shown with 10 at the top or left, so firstEnd() returns
    // 10.
    const bool reversed = first > last;
    setInvertedAppearance(reversed);
    // Scroll bars turn the wheel round by default; the wheel moves the thumb as it turns.
    setInvertedControls(!reversed);
    setRange(std::min(first, last), std::max(first, last));
}

void ScrollBar::AfterPress(std::function<void()> later) {
    setRepeatAction(SliderNoAction);
    afterPress_.push_back(std::move(later));
    // With no press under way the calls run on the next turn of the event loop; during a press
    // mouseReleaseEvent queues the run. Several calls before that turn queue several runs, and the
    // first run drains the list for all of them.
    if (!mouseDown_)
        QMetaObject::invokeMethod(this, &ScrollBar::RunAfterPress, Qt::QueuedConnection);
}

void ScrollBar::RunAfterPress() {
    std::vector<std::function<void()>> pending;
    // Swapping first lets a callback call AfterPress again without touching the list being walked;
    // such a new call waits for a later run.
    pending.swap(afterPress_);
    for (const auto& later : pending) later();
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    // A press changes the value (and runs Change) before this returns.
    mouseDown_ = event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    // buttons() here lists the buttons still held after this release; while a left or middle
    // button stays down, the deferred calls keep waiting.
    mouseDown_ = (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)) != 0;
    if (mouseDown_) return;
    if (!afterPress_.empty())
        QMetaObject::invokeMethod(this, &ScrollBar::RunAfterPress, Qt::QueuedConnection);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    // Qt turns the arrow keys round together with the wheel, so that Right would step left.
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                triggerAction(SliderSingleStepAdd);
                event->accept();
                return;
            case Qt::Key_Left:
            case Qt::Key_Up:
                triggerAction(SliderSingleStepSub);
                event->accept();
                return;
            default:
                break;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::setMin(int value) {
    // Raises the maximum when needed so the range stays ordered: setMin(20) on 0..10 gives 20..20.
    // setRange clamps the value, which runs Change when the value moves.
    setRange(value, std::max(value, maximum()));
}
void ScrollBar::setMax(int value) {
    // The mirror of setMin: setMax(-5) on 0..10 gives -5..-5.
    setRange(std::min(value, minimum()), value);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit Click();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // QLabel keeps QWidget's double-click default, which passes the event on to mousePressEvent,
    // so a double click runs Click twice and then DblClick.
    QLabel::mouseDoubleClickEvent(event);
    emit DblClick();
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // NoInsert keeps typed text out of the item list; the edit text stays as typed.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1, from a cleared selection or an emptied list, runs no Click.
        if (index >= 0) emit Click();
    });
}

void ComboBox::clearSelection(const QString& text) {
    // The blocker silences this box's signals while it lives, so clearing the selection runs no
    // Click.
    QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(text);
}

void ComboBox::showPopup() {
    // Emitted before the list opens, so a handler can refill the items it will show.
    emit DropDown();
    QComboBox::showPopup();
}

void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // WindowShortcut works while any control of the window has the focus; close() goes through
    // closeEvent, as the close box does.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

namespace {

// Sees the key presses that reach the window itself, that is those no control inside took.
class DefaultButtonFilter : public QObject {
  public:
    DefaultButtonFilter(QWidget* window, QAbstractButton* button)
        : QObject(window), window_(window), button_(button) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses sent to the window itself are handled; events for its children pass
        // untouched.
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad modifier is ignored so that both Enter keys count; any other modifier, as in
        // Shift+Return, lets the key pass on.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // A hidden or disabled default button leaves the key unanswered, so it goes on as usual.
        if (!button_->isEnabled() || !button_->isVisible()) return false;
        button_->click();
        // Returning true consumes the key, so the window does not handle it as well.
        return true;
    }

  private:
    QWidget* window_;
    QAbstractButton* button_;
};

}  // namespace

void ReturnPressesDefault(QWidget* window, QAbstractButton* button) {
    // The filter is a child of the window and is deleted with it.
    window->installEventFilter(new DefaultButtonFilter(window, button));
}

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);  // the texts are one line: Tab moves on
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QTextEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setCentred(bool centred) {
    // An unchanged setting does nothing; a change re-sets the current text so that setText applies
    // the new alignment.
    if (centred_ == centred) return;
    centred_ = centred;
    setText(toPlainText());
}

QString TextBox::text() const {
    QString raw = document()->toRawText();
    // Paragraph and line separators become '\n', so a multi-line text reads back with plain line
    // breaks.
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void TextBox::setText(const QString& text) {
    setPlainText(text);
    QTextCursor cursor(document());
    // setPlainText has just reset every block to the default format, so the whole document is
    // selected and the alignment is merged into each block.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A dropped Enter never reaches QTextEdit, so no line break is typed.
    if (enter && discardEnter_) return;
    QTextEdit::keyPressEvent(event);
}

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, &LineBox::Change);
    connect(this, &QLineEdit::returnPressed, this, &LineBox::EnterPressed);
}

void LineBox::mousePressEvent(QMouseEvent* event) {
    // MouseDown is emitted before QLineEdit acts on the press, whatever the button.
    emit MouseDown();
    QLineEdit::mousePressEvent(event);
}

}  // namespace vestrino
