#pragma once
// The program's own help: its pages in contents order, how a link inside a page leads to
// another page, and the tips text of the Help menu.

#include <string>
#include <string_view>
#include <vector>

namespace vestrino {

struct HelpPage {
    std::string id;     // file name without ".html"
    std::string title;  // as the contents list shows it
};

// Every page, in the order of the contents; the first is the start page.
const std::vector<HelpPage>& HelpPages();
// True when `id` names one of HelpPages().
bool IsHelpPage(std::string_view id);
std::string HelpPageTitle(std::string_view id);
// The start page.
inline constexpr std::string_view kHelpStartPage = "index";

// Where a link inside a page leads.
struct HelpTarget {
    enum class Kind { Page, Anchor, Outside };
    Kind kind = Kind::Page;
    std::string page;    // for Page: the page id named by the link (known or not)
    std::string anchor;  // the part after '#', may be empty
};
// A link as written in a page: "edit-delete.html", "edit-delete.html#scope", "#scope"
// (a place on the same page) or an address with a scheme ("https:", "mailto:"), which is
// outside the help.
HelpTarget ResolveHelpLink(std::string_view href);

// The href values of the <a> elements of a page, in order.
std::vector<std::string> LinksInPage(std::string_view html);
// True when the page has an element with id="anchor" or an <a name="anchor">.
bool PageHasAnchor(std::string_view html, std::string_view anchor);

// The four hints of Help > Tips, separated by blank lines.
std::string TipsText();

}  // namespace vestrino
