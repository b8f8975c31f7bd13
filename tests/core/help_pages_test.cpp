/*
 * Checks the help pages: the page list must open with kHelpStartPage and hold unique, titled ids
 * that IsHelpPage and HelpPageTitle agree with. ResolveHelpLink must sort an href into a page, an
 * anchor on the current page or an outside address, and LinksInPage and PageHasAnchor must scan
 * raw HTML.
 */
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace vestrino {
namespace {

TEST(HelpPages, StartWithTheStartPageAndNameEachPageOnce) {
    const auto& pages = HelpPages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front().id, kHelpStartPage);
    std::set<std::string> ids;
    for (const HelpPage& page : pages) {
        // insert reports false in .second for an id already in the set, so a repeated id fails
        // here.
        EXPECT_TRUE(ids.insert(page.id).second) << page.id;
        EXPECT_FALSE(page.title.empty()) << page.id;
        EXPECT_TRUE(IsHelpPage(page.id));
        EXPECT_EQ(HelpPageTitle(page.id), page.title);
    }
    // Unknown ids give false and an empty title, so neither an empty string nor a file name with
    // its extension counts as an id.
    EXPECT_FALSE(IsHelpPage(""));
    EXPECT_FALSE(IsHelpPage("index.html"));
    EXPECT_EQ(HelpPageTitle("nowhere"), "");
}

TEST(HelpPages, LinksLeadToAPageAPlaceOrOutside) {
    using Kind = HelpTarget::Kind;
    struct Case {
        const char* href;
        Kind kind;
        const char* page;
        const char* anchor;
    };
    // A colon before the first slash makes a link outside ("a:b/c.html"), but a colon in the last
    // path part stays in the page name ("dir/a:b.html"). A leading folder and ".html" are dropped,
    // other endings are kept, and a fragment is split off only for pages.
    const Case cases[] = {
        {"search.html", Kind::Page, "search", ""},
        {"edit-delete.html#scope", Kind::Page, "edit-delete", "scope"},
        {"#layout", Kind::Anchor, "", "layout"},
        {"qrc:/help/purge.html", Kind::Outside, "qrc:/help/purge.html", ""},
        {"https://example.org/a.html#x", Kind::Outside, "https://example.org/a.html#x", ""},
        {"mailto:someone@example.org", Kind::Outside, "mailto:someone@example.org", ""},
        {"pages/holidays.html", Kind::Page, "holidays", ""},
        {"notes.txt", Kind::Page, "notes.txt", ""},  // not a page: the window says so
        {"a:b/c.html", Kind::Outside, "a:b/c.html", ""},
        {"dir/a:b.html", Kind::Page, "a:b", ""},
    };
    for (const Case& c : cases) {
        const HelpTarget target = ResolveHelpLink(c.href);
        EXPECT_EQ(target.kind, c.kind) << c.href;
        EXPECT_EQ(target.page, c.page) << c.href;
        EXPECT_EQ(target.anchor, c.anchor) << c.href;
    }
}

TEST(HelpPages, LinksAndPlacesAreFoundInAPage) {
    const std::string html =
        "<h2 id=\"scope\">Scope</h2><p>See <a href=\"search.html\">searching</a> and\n"
        "<a class=\"x\" href='purge.html#when'>purge</a>; <a name=\"old\"></a>"
        "<abbr title=\"no link\">x</abbr><a>no address</a><p data-id=\"fake\"></p>";
    // Only a tags with an href count, in single or double quotes and in page order; an href whose
    // quote never closes gives no link.
    EXPECT_EQ(LinksInPage(html), (std::vector<std::string>{"search.html", "purge.html#when"}));
    // Both id and name mark a place, data-id does not, matching keeps letter case, and an empty
    // anchor is never found.
    EXPECT_TRUE(PageHasAnchor(html, "scope"));
    EXPECT_TRUE(PageHasAnchor(html, "old"));
    EXPECT_FALSE(PageHasAnchor(html, "fake"));
    EXPECT_FALSE(PageHasAnchor(html, "Scope"));
    EXPECT_FALSE(PageHasAnchor(html, ""));
    EXPECT_TRUE(LinksInPage("<p>no links</p><a href=\"x").empty());
}

TEST(HelpPages, TipsAreTheFourHintsSeparatedByBlankLines) {
    EXPECT_EQ(TipsText(),
              "Double click a date to create a reminder.\n\n"
              "Set reminder type in drop down box.\n\n"
              "You can edit or delete reminders.\n\n"
              "Or click on a date to see reminders for that date.");
}

}  // namespace
}  // namespace vestrino
