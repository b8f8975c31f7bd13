/*
 * Wires the search box and the Go button to a ReminderSearch that keeps its last hit, so each
 * SearchNext carries on from there. A hit emits the showDay of its 1-based row for the main window
 * to show. A NoRecord result is written into the box, and the next press in the box clears it.
 */
#include "calendar/ui/search_panel.h"

#include <QLabel>

#include "platform/colors.h"
#include "store/reminder_store.h"

namespace vestrino {

SearchPanel::SearchPanel(QWidget* s, const ReminderStore& store) : QObject(s), store_(store) {
    searchFrame = new QLabel(s);
    searchFrame->setObjectName(QStringLiteral("Text3"));
    searchFrame->setEnabled(false);
    searchFrame->setAutoFillBackground(true);
    PlaceTwips(searchFrame, 465, 4575, 1260, 375);
    searchBox = new LineBox(s);
    searchBox->setObjectName(QStringLiteral("Text2"));
    searchBox->setAlignment(Qt::AlignCenter);
    searchBox->setText(QStringLiteral("Search"));
    PlaceTwips(searchBox, 465, 4650, 1245, 240);
    searchButton = new ActionButton(QStringLiteral("Go"), s);
    searchButton->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(searchButton, 1725, 4575, 390, 390);

    connect(searchButton, &ActionButton::Click, this, &SearchPanel::SearchNext);
    connect(searchBox, &LineBox::EnterPressed, this, &SearchPanel::SearchNext);
    connect(searchBox, &LineBox::MouseDown, this, &SearchPanel::ClearSearchBox);
}

void SearchPanel::SearchNext() {
    const ReminderTable& table = store_.table();
    // The box text is converted to the code page that the table holds before matching.
    const SearchResult result = search_.FindNext(table, ToCp1252(searchBox->text()));
    if (result.kind == SearchResult::Kind::NoRecord) {
        searchBox->setText(QString::fromLatin1(kNoRecordText));
        return;
    }
    // A result that is neither a hit nor NoRecord changes nothing.
    if (result.kind != SearchResult::Kind::Hit) return;
    // result.row is 1-based, so row 1 reads table[0].
    emit found(table[static_cast<size_t>(result.row - 1)].showDay);
}

// A press anywhere in the box empties it for a new search text.
void SearchPanel::ClearSearchBox() {
    searchBox->clear();
}

}  // namespace vestrino
