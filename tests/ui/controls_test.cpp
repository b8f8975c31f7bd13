/*
 * Checks the signal rules of the platform control wrappers. TwoStateButton emits Click on each
 * real change of its pressed state, whether set from code or clicked by the user. ScrollBar emits
 * Change whenever its value moves, including when new bounds push the value along. ComboBox emits
 * Click when its selection is set from code, while clearSelection only shows placeholder text. The
 * text widgets show their text as plain text.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

namespace vestrino {
namespace {

TEST(Controls, TwoStateButtonRunsClickOnEveryRealChangeFromCode) {
    TwoStateButton button(QStringLiteral("Edit or Delete"), nullptr);
    int clicks = 0;
    QObject::connect(&button, &TwoStateButton::Click, [&] { ++clicks; });
    button.setPressed(true);
    button.setPressed(true);  // no change, no Click
    button.setPressed(false);
    button.click();  // a user's click toggles and runs Click
    // The three clicks are: true, then false, then the user click. The repeated true added
    // nothing, and the user click left the button pressed.
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(button.pressed());
}

TEST(Controls, ScrollBarBoundsMoveTheValueAndEveryChangeRunsChange) {
    ScrollBar bar(Qt::Horizontal, nullptr);
    bar.setRange(0, 30);
    bar.setValue(10);
    int changes = 0;
    QObject::connect(&bar, &ScrollBar::Change, [&] { ++changes; });
    // setMax(6) pulls the value from 10 down to 6. setMin(8) then pushes it up to 8. That makes
    // two moves and two Change signals.
    bar.setMax(6);
    EXPECT_EQ(bar.value(), 6);
    bar.setMin(8);
    EXPECT_EQ(bar.value(), 8);
    EXPECT_EQ(changes, 2);

    ScrollBar upRaises(Qt::Vertical, nullptr);
    // The ends are given top first. minimum and maximum still come out as 1 and 500, and firstEnd
    // reports 500.
    upRaises.setEnds(500, 1);
    EXPECT_EQ(upRaises.minimum(), 1);
    EXPECT_EQ(upRaises.maximum(), 500);
    EXPECT_EQ(upRaises.firstEnd(), 500);
}

TEST(Controls, ComboBoxSelectionFromCodeRunsClick) {
    ComboBox combo(nullptr);
    combo.addItem(QStringLiteral("One day only"));
    combo.addItem(QStringLiteral("Daily for X days"));
    combo.clearSelection(QStringLiteral("Select"));
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
    combo.setCurrentIndex(1);
    EXPECT_EQ(clicks, 1);
    // Clearing the selection sets the index to -1 and shows the placeholder as the current text.
    // No Click is emitted.
    combo.clearSelection(QStringLiteral("      Select Reminder Type"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("      Select Reminder Type"));
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, TextBoxesShowPlainTextAndKeepNoBreakSpaces) {
    TextBox box(nullptr);
    // Markup characters and a no-break space come back unchanged from text(), so they are not read
    // as rich text.
    const QString text = QStringLiteral("<b>Bob</b>\u00a0& co");
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    box.setText(QStringLiteral("Double click a date\nto create a Reminder"));
    EXPECT_EQ(box.text(), QStringLiteral("Double click a date\nto create a Reminder"));

    ClickLabel label(nullptr);
    label.setText(QStringLiteral("<i>x</i>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace vestrino
