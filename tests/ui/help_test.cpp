// The Help menu: the help window and its pages, F1 in each window, Tips and About.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "appearance/ui/configuration_window.h"
#include "help/help_pages.h"
#include "help/ui/about.h"
#include "help/ui/help_key.h"
#include "help/ui/help_window.h"
#include "holidays/ui/holidays_window.h"
#include "main_window_fixture.h"
#include "monthly/ui/monthly_window.h"
#include "platform/controls.h"
#include "popup/ui/popup_window.h"
#include "scheduling/expansion.h"
#include "scheduling/ui/custom_cycle_window.h"
#include "scheduling/ui/scope_dialog.h"
#include "store/data_lines.h"
#include "store/table_order.h"

namespace vestrino {
namespace {

using testing::MainWindowTest;

// Reads a built-in page from the Qt resources by its id. It returns an empty string when the page
// does not exist, and the link test treats that as a failure.
QString PageHtml(const std::string& id) {
    QFile file(QStringLiteral(":/help/%1.html").arg(QString::fromStdString(id)));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

class HelpTest : public MainWindowTest {
  protected:
    void SetUp() override { Start(""); }
    // Closes every window except the main one so that help and About windows cannot carry over
    // into the next test. Flushing DeferredDelete runs pending deleteLater calls now, because no
    // event loop runs between tests.
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != cal) top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    HelpWindow* OpenHelp() {
        // Returns null when triggering the action created no help window under the main window.
        cal->contentsAction->trigger();
        return cal->findChild<HelpWindow*>();
    }
    // F1 as a user types it in `window`, which must be the active window for its keys.
    static void PressF1(QWidget* window) {
        window->show();
        // The offscreen platform does not move activation to a window of its own accord.
        QApplication::setActiveWindow(window);
        // The assertion stops only this helper, so the caller goes on even when activation failed.
        ASSERT_EQ(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_F1);
    }
};

// Tips is a plain OK box with no icon; its four hints are separated by blank lines.
TEST_F(HelpTest, TipsShowTheFourHintsInAPlainBoxTitledTips) {
    ASSERT_TRUE(cal->tipsAction->isEnabled());
    cal->tipsAction->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    const testing::ShownMessage& box = services.messages.back();
    EXPECT_EQ(box.title, "Tips");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.text,
              "Double click a date to create a reminder.\n\n"
              "Set reminder type in drop down box.\n\n"
              "You can edit or delete reminders.\n\n"
              "Or click on a date to see reminders for that date.");
}

// The About window is not modal and shows its captions, picture and an underlined homepage link
// with a hand cursor. Clicking the link hands the address to the services, which record it instead
// of opening a browser.
TEST_F(HelpTest, AboutShowsItsCaptionsAndOpensTheHomepageThroughTheDesktop) {
    ASSERT_TRUE(cal->aboutAction->isEnabled());
    cal->aboutAction->trigger();
    About* about = cal->findChild<About*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    EXPECT_EQ(about->windowTitle(), "  About Vestrino");
    EXPECT_EQ(about->versionLabel->text(), "Vestrino version 12.2");
    EXPECT_FALSE(about->creditsLabel->text().isEmpty());
    EXPECT_FALSE(about->picture->pixmap().isNull());
    EXPECT_EQ(about->closeButton->text(), "Close");

    const QUrl address = HomepageAddress();
    EXPECT_EQ(about->homepageLink->text(), "Homepage: " + address.toString());
    EXPECT_TRUE(about->homepageLink->font().underline());
    EXPECT_EQ(about->homepageLink->cursor().shape(), Qt::PointingHandCursor);
    // Built without a home page of its own, the link is the help's start page on disk.
    EXPECT_TRUE(address.isLocalFile());
    EXPECT_TRUE(address.path().endsWith("help/pages/index.html"));
    EXPECT_TRUE(QFile::exists(address.toLocalFile()));

    EXPECT_TRUE(services.openedAddresses.empty());
    QTest::mouseClick(about->homepageLink, Qt::LeftButton);
    ASSERT_EQ(services.openedAddresses.size(), 1u);
    EXPECT_EQ(services.openedAddresses[0], address);
}

// Triggering About again reuses the one open window. Both the Close button and Escape end with the
// window deleted once deferred deletions have run, so the next trigger builds a new one.
TEST_F(HelpTest, AboutAgainRaisesTheOpenWindowAndCloseReleasesIt) {
    cal->aboutAction->trigger();
    About* first = cal->findChild<About*>();
    cal->aboutAction->trigger();
    EXPECT_EQ(cal->findChildren<About*>().size(), 1u);
    EXPECT_EQ(cal->findChild<About*>(), first);

    QTest::mouseClick(first->closeButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cal->findChild<About*>(), nullptr);
    cal->aboutAction->trigger();
    About* second = cal->findChild<About*>();
    ASSERT_NE(second, nullptr);
    // F1 in the About window must also work, as checked in detail by the F1 test.
    PressF1(second);  // the About window has a page too
    QTest::keyClick(second, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cal->findChild<About*>(), nullptr);
}

// ToVbColor turns a QColor back into the integer form the settings store, so the window colours
// compare directly with the settings.
TEST_F(HelpTest, AboutTakesTheSkinColoursWhenItOpensAndWhenTheyChange) {
    cal->aboutAction->trigger();
    About* about = cal->findChild<About*>();
    ASSERT_NE(about, nullptr);
    const Settings& settings = state->settings;
    EXPECT_EQ(ToVbColor(about->palette().color(QPalette::Window)),
              settings.backgroundColor.value());
    EXPECT_EQ(ToVbColor(about->closeButton->palette().color(QPalette::Button)),
              settings.buttonsColor.value());
    EXPECT_EQ(testing::TextColorOf(about->versionLabel), state->appearance.BackgroundTextColor);

    // A new skin chosen while the window is open shows at its next paint.
    state->settings.backgroundColor.Set(0x123456);
    state->appearance.BackgroundTextColor = 0xFFFFFF;
    QPaintEvent paint(about->rect());
    QApplication::sendEvent(about, &paint);
    EXPECT_EQ(ToVbColor(about->palette().color(QPalette::Window)), 0x123456);
    EXPECT_EQ(testing::TextColorOf(about->homepageLink), 0xFFFFFF);
}

// The contents list has one row per entry of HelpPages, in the same order, and clicking a row
// shows that page with its title at the start of the text.
TEST_F(HelpTest, ContentsReachEveryPageAndEveryPageIsListed) {
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage(), "index");
    ASSERT_EQ(help->contents->count(), static_cast<int>(HelpPages().size()));
    for (int row = 0; row < help->contents->count(); ++row) {
        QListWidgetItem* item = help->contents->item(row);
        help->contents->itemClicked(item);
        const HelpPage& expected = HelpPages()[static_cast<size_t>(row)];
        EXPECT_EQ(help->currentPage().toStdString(), expected.id);
        EXPECT_FALSE(help->showingMissingPage()) << expected.id;
        EXPECT_EQ(help->contents->currentRow(), row);
        EXPECT_TRUE(help->page->toPlainText().startsWith(QString::fromStdString(expected.title)))
            << expected.id;
    }
    // Every page built into the program is in the contents.
    for (const QString& name : QDir(QStringLiteral(":/help")).entryList({"*.html"})) {
        QString id = name;
        // chop(5) removes ".html" from the resource file name, leaving the page id.
        id.chop(5);
        EXPECT_TRUE(IsHelpPage(id.toStdString())) << name.toStdString();
    }
}

// Follows every link on every page. None may point outside the help, each must land on an existing
// page, and an anchor must exist in the page it lands on.
TEST_F(HelpTest, EveryLinkOfEveryPageLeadsToAPageAndPlaceThatExist) {
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    int links = 0;
    for (const HelpPage& from : HelpPages()) {
        const QString html = PageHtml(from.id);
        ASSERT_FALSE(html.isEmpty()) << from.id;
        for (const std::string& href : LinksInPage(html.toStdString())) {
            ++links;
            const std::string where = from.id + " -> " + href;
            const HelpTarget target = ResolveHelpLink(href);
            ASSERT_NE(target.kind, HelpTarget::Kind::Outside) << where;
            // The start page is shown again before each link so that an anchor-only link resolves
            // within the page it appears on.
            help->ShowPage(QString::fromStdString(from.id));
            help->FollowLink(QUrl(QString::fromStdString(href)));
            EXPECT_FALSE(help->showingMissingPage()) << where;
            const std::string landed = help->currentPage().toStdString();
            EXPECT_EQ(landed, target.kind == HelpTarget::Kind::Anchor ? from.id : target.page)
                << where;
            if (!target.anchor.empty()) {
                EXPECT_TRUE(PageHasAnchor(PageHtml(landed).toStdString(), target.anchor)) << where;
            }
        }
    }
    // Guards against LinksInPage finding nothing, which would let the loop pass without checking a
    // single link.
    EXPECT_GT(links, 0);
}

// The history runs index, search, purge. Back goes through search to index and then stays on
// index; Forward goes to search again.
TEST_F(HelpTest, BackAndForwardRetraceThePagesSeen) {
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->backButton->isEnabled());
    help->FollowLink(QUrl("search.html"));
    help->FollowLink(QUrl("purge.html"));
    EXPECT_TRUE(help->backButton->isEnabled());
    EXPECT_FALSE(help->forwardButton->isEnabled());

    QTest::mouseClick(help->backButton, Qt::LeftButton);
    EXPECT_EQ(help->currentPage(), "search");
    help->Back();
    EXPECT_EQ(help->currentPage(), "index");
    EXPECT_FALSE(help->backButton->isEnabled());
    help->Back();  // nothing before the first page
    EXPECT_EQ(help->currentPage(), "index");
    QTest::mouseClick(help->forwardButton, Qt::LeftButton);
    EXPECT_EQ(help->currentPage(), "search");

    // A new page drops the pages ahead.
    help->FollowLink(QUrl("holidays.html"));
    EXPECT_FALSE(help->forwardButton->isEnabled());
    help->Back();
    EXPECT_EQ(help->currentPage(), "search");
    EXPECT_EQ(help->contents->currentItem()->text(), "Searching");
}

// Return in the find field moves to the next match. Pressing it one time more than there are
// matches must visit each match exactly once and come back to the first, and every selection must
// be the word itself in any letter case.
TEST_F(HelpTest, FindInPageFindsEachPlaceInTurnAndWrapsAround) {
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    help->ShowPage("purge");
    const QString text = help->page->toPlainText();
    const int count = static_cast<int>(text.count("today", Qt::CaseInsensitive));
    ASSERT_GE(count, 2);
    help->findField->setText("today");
    std::vector<int> places;
    for (int i = 0; i < count + 1; ++i) {
        QTest::keyClick(help->findField, Qt::Key_Return);
        places.push_back(help->page->textCursor().selectionStart());
        EXPECT_EQ(help->page->textCursor().selectedText().toLower(), "today");
    }
    EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), static_cast<size_t>(count));
    EXPECT_EQ(places.back(), places.front());  // round again to the first

    help->findField->setText("no such words anywhere");
    EXPECT_FALSE(help->FindNext());
}

TEST_F(HelpTest, AMissingPageSaysSoAndLeadsBackToTheStart) {
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    // An unknown page, a path outside the help folder and a mail link all show the not-found page
    // and clear the contents selection.
    for (const char* link : {"no-such-page.html", "../elsewhere/index.htm", "mailto:a@b.c"}) {
        help->FollowLink(QUrl(QString::fromLatin1(link)));
        EXPECT_TRUE(help->showingMissingPage()) << link;
        EXPECT_TRUE(help->page->toPlainText().startsWith("Page not found")) << link;
        EXPECT_EQ(help->contents->currentRow(), -1) << link;
    }
    help->FollowLink(QUrl("index.html"));
    EXPECT_FALSE(help->showingMissingPage());
    // The not-found page is kept in the history, so Back from index returns to it. ShowHelp with
    // an unknown id also shows it in the window already open.
    help->Back();
    EXPECT_TRUE(help->showingMissingPage());
    ShowHelp(cal, "not-a-page");
    EXPECT_TRUE(help->showingMissingPage());
}

// F1 opens the page of whichever window is active. All windows that have the main window above
// them share one help window and switch its page.
TEST_F(HelpTest, F1InEachWindowOpensItsPage) {
    PressF1(cal);
    HelpWindow* help = cal->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage().toStdString(), "main-window");

    auto opens = [&](QWidget* window, const char* page) {
        PressF1(window);
        // One help window for the program, whichever window asks.
        EXPECT_EQ(cal->findChildren<HelpWindow*>().size(), 1u) << page;
        EXPECT_EQ(help->currentPage().toStdString(), page);
        EXPECT_FALSE(help->showingMissingPage()) << page;
    };
    // These windows are built on the stack with the main window as parent, which makes their help
    // requests go to the shared help window.
    CustomCycleWindow custom(state->customCycle, state->settings, state->appearance, services, cal);
    opens(&custom, "custom-cycles");
    ConfigurationWindow datetype(state->settings, state->appearance, services, folder.path(), cal);
    opens(&datetype, "configuration");
    HolidaysWindow holidays(state->store, state->selection, state->settings, state->appearance,
                            services, kToday, cal);
    opens(&holidays, "holidays");
    MonthlyWindow monthly(state->store, state->settings, state->appearance, services,
                          {3, 2007, kToday, folder.path()}, cal);
    opens(&monthly, "monthly");
    cal->aboutAction->trigger();
    opens(cal->findChild<About*>(), "help");
    opens(help, "help");

    // A modal dialog waits for an answer: its help window is its own, so that it can be
    // read and closed meanwhile.
    ScopeDialog scope({"Delete Reminders", "Click to delete", true}, cal);
    scope.setModal(true);
    PressF1(&scope);
    ASSERT_EQ(QApplication::activeModalWidget(), &scope);
    HelpWindow* scopeHelp = scope.findChild<HelpWindow*>();
    ASSERT_NE(scopeHelp, nullptr);
    EXPECT_EQ(scopeHelp->currentPage().toStdString(), "edit-delete");
    scope.close();

    // The pop-up runs without the main window.
    PopupWindow popup(state->store, state->settings, services, kToday);
    PressF1(&popup);
    HelpWindow* popupHelp = popup.findChild<HelpWindow*>();
    ASSERT_NE(popupHelp, nullptr);
    EXPECT_EQ(popupHelp->currentPage().toStdString(), "popup");
}

// The worked examples of the reminder types must be the lines the program writes.
TEST_F(HelpTest, TheWorkedExamplesShowTheLinesEachTypeWrites) {
    struct Example {
        const char* text;
        int type, rowOne, rowTwo, rowThree;
        CustomCycle custom;
    };
    const Example examples[] = {
        {"Dentist", kOneDayOnly, 2, 1, 0, {}},
        {"Pay the rent", kOneDayOnly, 0, 1, 0, {}},
        {"Conference", kDaily, 3, 1, 0, {}},
        {"Piano lesson", kWeekly, 3, 1, 2, {}},
        {"Call Anna", kWeekly, 1, 1, 1, {}},
        {"Water meter", kMonthly, 3, 2, 1, {}},
        {"Haircut", kBiMonthly, 6, 1, 1, {}},
        {"Tax payment", kQuarterly, 2, 1, 1, {}},
        {"Dental check", kSemiAnnually, 2, 1, 1, {}},
        {"Wedding anniversary", kAnnually, 2, 1, 2, {}},
        {"Bin day", kCustomCycle, 1, 1, 0, CustomCycle{2, 2, 2, 1, kCycleWeeks}},
    };
    const QString html = PageHtml("reminder-types");
    std::set<int> typesShown;
    for (const Example& e : examples) {
        ReminderRequest request;
        request.type = e.type;
        // Passes the three count row values into the request in the same way as the entry panel's
        // rows.
        ReadCountRows(request, e.rowOne, e.rowTwo, e.rowThree);
        request.custom = e.custom;
        request.selectedYear = 2026;
        request.selectedMonth = 6;
        request.selectedDay = 15;
        request.text = e.text;
        const std::vector<Record> rows = ExpandReminder(request);
        ASSERT_FALSE(rows.empty()) << e.text;
        std::vector<std::string> lines;
        for (const Record& row : rows) lines.push_back(FormatDataLine(row));
        // The views point into lines, which must not change while they are used.
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        std::string block = "<pre class=\"lines\">";
        bool first = true;
        // FileOrder returns indices into lines in the order the file would keep them.
        for (size_t at : FileOrder(views)) {
            block += (first ? "" : "\n") + lines[at];
            first = false;
        }
        block += "</pre>";
        // The formatted lines are single-byte text, so they are read as Latin-1 before being
        // compared with the page.
        EXPECT_TRUE(html.contains(QString::fromLatin1(block))) << block;
        typesShown.insert(e.type);
    }
    // Eleven examples cover nine distinct types, because one day only and weekly each appear
    // twice.
    EXPECT_EQ(typesShown.size(), 9u);
}

}  // namespace
}  // namespace vestrino
