#pragma once
// Controls with the behaviour the program's windows rely on:
// - TwoStateButton: a push button that stays down; every change of its state, by the user
//   or from code, runs Click.
// - ActionButton: a push button that acts once per click and never stays down; Return
//   presses it when it has the focus.
// - ScrollBar: Tab reaches it; every change of the value (user, code, or a bound moved past it)
// runs Change;
//   dragging the thumb runs Scroll. A minimum above the maximum puts the larger number at the
//   top or left end. The arrow keys move the thumb the way they point.
// - ClickLabel: Click on press, then DblClick on a double click; shows plain text only.
// - ComboBox: setting the selected index from code runs Click, as a user's pick does.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>
#include <vector>

namespace vestrino {

// Places a widget at a position given in twips (15 to a pixel).
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
inline int Twips(int twips) {
    return twips / 15;
}

// A caption showing plain text, centred vertically unless `alignment` says otherwise.
QLabel* NewLabel(QWidget* parent, const QString& caption, Qt::Alignment alignment);
// The bold "MS Sans Serif" the windows were designed with, at `points`.
QFont DesignFont(double points = 8.25);

class TwoStateButton : public QPushButton {
    Q_OBJECT
  public:
    TwoStateButton(const QString& caption, QWidget* parent);
    bool pressed() const { return isChecked(); }
    // Changing the state from code runs Click when the state actually changes.
    void setPressed(bool down) { setChecked(down); }
  signals:
    void Click();
};

class ActionButton : public QPushButton {
    Q_OBJECT
  public:
    ActionButton(const QString& caption, QWidget* parent);
  signals:
    void Click();
};

class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);
    // `first` is the value at the top (or left) end, `last` at the bottom (or right) end.
    void setEnds(int first, int last);
    int firstEnd() const { return invertedAppearance() ? maximum() : minimum(); }
    void setMin(int value);
    void setMax(int value);
    // Runs `later` from the event loop once the mouse press on the bar has ended (at the next
    // turn when none lasts), and stops the arrow's auto-repeat at once. A modal message opened
    // while an arrow is still held would otherwise let the bar keep stepping behind it.
    void AfterPress(std::function<void()> later);
  signals:
    void Change();
    void Scroll();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void RunAfterPress();
    bool mouseDown_ = false;
    std::vector<std::function<void()>> afterPress_;
};

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent);
  signals:
    void Click();
    void DblClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent);
    // -1 clears the selection and shows `text` in the editable part.
    void clearSelection(const QString& text);
  signals:
    void Click();
    void DropDown();

  protected:
    void showPopup() override;
};

// Escape closes `window` (its close box's path, so nothing is written that Close would not).
void CloseOnEscape(QWidget* window);

// Return or Enter that the focused control leaves unanswered (a bar, a skin button, a list, no
// focus at all) presses `button`, the window's safe default; a focused push button that
// answers Return itself is still the one pressed.
void ReturnPressesDefault(QWidget* window, QAbstractButton* button);

// A multi-line text box showing plain text only; `setDiscardEnter` drops typed Enter keys
// and pasted line breaks stay as typed text (the caller holds texts to one line).
class TextBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }
    void setDiscardEnter(bool discard) { discardEnter_ = discard; }
    void setCentred(bool centred);
    // The text as typed: unlike toPlainText(), keeps no-break spaces.
    QString text() const;
    void setText(const QString& text);
  signals:
    void Change();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool discardEnter_ = false;
    bool centred_ = false;
};

// A one-line text box.
class LineBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit LineBox(QWidget* parent);
    void setLocked(bool locked) { setReadOnly(locked); }
  signals:
    void Change();
    void EnterPressed();
    void MouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vestrino
