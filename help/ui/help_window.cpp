/*
 * The help window: a contents list whose items carry page ids, a text browser that shows one page
 * at a time, and a history of the places seen. Contents clicks, link clicks and the start-up
 * caller all go through ShowPage, which records a place in the history and then Display renders
 * it. Back and Forward only move the index `at_` within that history and redisplay. Display also
 * marks the page in the contents, sets the title and enables or disables the buttons. The
 * constructor shows no page; a caller must call ShowPage first.
 */
#include "help/ui/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "help/help_pages.h"
#include "help/ui/help_key.h"
#include "platform/help_key.h"
#include "platform/program_icon.h"

// The pages are built into the program; a static library needs its resources named once.
static void LoadHelpPages() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it is called from this function
    // outside vestrino.
    Q_INIT_RESOURCE(help);
}

namespace vestrino {

namespace {

QString ReadResource(const QString& name) {
    QFile file(name);
    // An unreadable resource gives an empty string, as an empty file does; Display treats both as
    // a missing page.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QString MissingPageHtml(const QString& page) {
    return QStringLiteral(
               "<h1>Page not found</h1><p>This help has no page named \"%1\", or the page "
               "could not be read.</p><p>Choose a page from the contents on the left, or go "
               "to the <a href=\"%2.html\">start page</a>.</p>")
        .arg(page.toHtmlEscaped(), QString::fromLatin1(kHelpStartPage));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    LoadHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Vestrino Help"));
    setWindowIcon(ProgramIcon());
    resize(860, 580);

    backButton = new QPushButton(QStringLiteral("Back"), this);
    forwardButton = new QPushButton(QStringLiteral("Forward"), this);
    auto* findLabel = new QLabel(QStringLiteral("Find in page:"), this);
    findField = new QLineEdit(this);
    findField->setObjectName(QStringLiteral("FindField"));
    findField->setClearButtonEnabled(true);
    findLabel->setBuddy(findField);
    findButton = new QPushButton(QStringLiteral("Find Next"), this);

    contents = new QListWidget(this);
    contents->setObjectName(QStringLiteral("Contents"));
    for (const HelpPage& entry : HelpPages()) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.title), contents);
        // Each row keeps its page id under Qt::UserRole; clicks and Display match rows by that id.
        item->setData(Qt::UserRole, QString::fromStdString(entry.id));
    }
    page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("Page"));
    // The browser does not follow links itself; anchorClicked goes to FollowLink, so every move
    // passes through ShowPage and the history.
    page->setOpenLinks(false);
    // The default style sheet applies to HTML set after it, so it must be in place before the
    // first setHtml.
    page->document()->setDefaultStyleSheet(ReadResource(QStringLiteral(":/help/help.css")));

    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addStretch();
    bar->addWidget(findLabel);
    bar->addWidget(findField);
    bar->addWidget(findButton);
    auto* split = new QSplitter(this);
    split->addWidget(contents);
    split->addWidget(page);
    split->setStretchFactor(1, 1);
    // The two sizes add up to the 860-pixel starting width; stretch factor 1 gives later growth to
    // the page.
    split->setSizes({230, 630});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    setTabOrder(contents, page);
    setTabOrder(page, findField);
    setTabOrder(findField, findButton);
    setTabOrder(findButton, backButton);
    setTabOrder(backButton, forwardButton);

    connect(contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    // A double-click emits both signals, but the second ShowPage finds the same place already
    // shown and only redisplays it, adding no second history entry.
    connect(contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(page, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    connect(backButton, &QPushButton::clicked, this, &HelpWindow::Back);
    connect(forwardButton, &QPushButton::clicked, this, &HelpWindow::Forward);
    connect(findButton, &QPushButton::clicked, this, &HelpWindow::FindNext);
    connect(findField, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
    // The usual keys of a browser for going back and forward, and for finding.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, this,
            &HelpWindow::Back);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, this,
            &HelpWindow::Forward);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        findField->setFocus();
        findField->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    GiveHelpKey(this, QStringLiteral("help"));
    UpdateButtons();

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

QString HelpWindow::currentPage() const {
    // Empty until the first ShowPage.
    return history_.empty() ? QString() : history_[at_].page;
}

void HelpWindow::ShowPage(const QString& pageId, const QString& anchor) {
    const Place place{pageId, anchor};
    if (!history_.empty()) {
        const Place& shown = history_[at_];
        // Showing the place already shown redisplays it without a new history entry.
        if (shown.page == place.page && shown.anchor == place.anchor) {
            Display(place);
            return;
        }
        // Example: with [a, b, c] and at_ = 0 after two Backs, showing d keeps [a], then appends
        // d, giving [a, d] with at_ = 1.
        history_.resize(at_ + 1);  // a new page drops the pages ahead
    }
    history_.push_back(place);
    at_ = history_.size() - 1;
    Display(place);
}

void HelpWindow::FollowLink(const QUrl& link) {
    const HelpTarget target = ResolveHelpLink(link.toString().toStdString());
    switch (target.kind) {
        case HelpTarget::Kind::Anchor:
            // A '#' link stays on the current page and adds the same page with the new anchor to
            // the history.
            ShowPage(currentPage(), QString::fromStdString(target.anchor));
            break;
        case HelpTarget::Kind::Page:
            ShowPage(QString::fromStdString(target.page), QString::fromStdString(target.anchor));
            break;
        case HelpTarget::Kind::Outside:
            // The help has no addresses outside itself; such a link is a fault of the page.
            ShowPage(link.toString());
            break;
    }
}

void HelpWindow::Back() {
    // At the first entry, or with no history, Back does nothing.
    if (at_ == 0 || history_.empty()) return;
    --at_;
    Display(history_[at_]);
}

void HelpWindow::Forward() {
    // With an empty history at_ is 0, so 1 >= 0 returns here too.
    if (at_ + 1 >= history_.size()) return;
    ++at_;
    Display(history_[at_]);
}

bool HelpWindow::FindNext() {
    const QString text = findField->text();
    if (text.isEmpty()) return false;
    // QTextBrowser::find searches forward from the cursor and selects the match, so repeated calls
    // step through the matches.
    if (page->find(text)) return true;
    // From the top again.
    QTextCursor top = page->textCursor();
    top.movePosition(QTextCursor::Start);
    page->setTextCursor(top);
    // A second search from the start; false means the text is nowhere in the page.
    return page->find(text);
}

void HelpWindow::Display(const Place& place) {
    const std::string id = place.page.toStdString();
    const QString html =
        IsHelpPage(id) ? ReadResource(QStringLiteral(":/help/%1.html").arg(place.page)) : QString();
    missing_ = html.isEmpty();
    page->setHtml(missing_ ? MissingPageHtml(place.page) : html);
    if (!place.anchor.isEmpty())
        page->scrollToAnchor(place.anchor);
    else
        page->moveCursor(QTextCursor::Start);
    {
        // Marking the page in the contents must not open it again.
        const QSignalBlocker quiet(contents);
        // Cleared first, so a page with no contents row leaves no row marked.
        contents->setCurrentItem(nullptr);
        for (int row = 0; row < contents->count(); ++row) {
            if (contents->item(row)->data(Qt::UserRole).toString() == place.page) {
                contents->setCurrentRow(row);
                break;
            }
        }
    }
    const QString title = QString::fromStdString(HelpPageTitle(id));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Vestrino Help")
                                   : QStringLiteral("Vestrino Help - %1").arg(title));
    UpdateButtons();
}

void HelpWindow::UpdateButtons() {
    // Runs at the end of every Display and once in the constructor, so the buttons always match
    // at_.
    backButton->setEnabled(at_ > 0 && !history_.empty());
    forwardButton->setEnabled(at_ + 1 < history_.size());
}

}  // namespace vestrino
