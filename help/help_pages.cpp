/*
 * Holds the fixed list of help pages and reads help HTML with plain string scans. ResolveHelpLink
 * splits an href into a page, an anchor or an outside link. LinksInPage and PageHasAnchor walk a
 * page's tags through ForEachTag and AttributeValue, so the links found in one page can be checked
 * against the list and against another page's anchors. A tag is the text between each '<' and the
 * next '>'.
 */
#include "help/help_pages.h"

#include <algorithm>

namespace vestrino {

const std::vector<HelpPage>& HelpPages() {
    // Built once on the first call and kept for the run; ids are bare page names with no suffix.
    static const std::vector<HelpPage> pages = {
        {"index", "Welcome to Vestrino"},
        {"main-window", "The main window"},
        {"new-reminder", "Writing a reminder"},
        {"reminder-types", "The nine types, line by line"},
        {"custom-cycles", "More reminder options"},
        {"edit-delete", "Editing and deleting"},
        {"search", "Searching"},
        {"purge", "Purging old reminders"},
        {"popup", "The pop-up and the login start"},
        {"holidays", "Holidays and observances"},
        {"monthly", "The Monthly view and printing"},
        {"appearance", "Skins, colours and fonts"},
        {"configuration", "The configuration window"},
        {"data-files", "The data files"},
        {"windows-files", "Coming from the Windows program"},
        {"help", "Help, tips and About"},
    };
    return pages;
}

bool IsHelpPage(std::string_view id) {
    const auto& pages = HelpPages();
    return std::any_of(pages.begin(), pages.end(), [id](const HelpPage& p) { return p.id == id; });
}

std::string HelpPageTitle(std::string_view id) {
    for (const HelpPage& page : HelpPages())
        if (page.id == id) return page.title;
    // An unknown id gives an empty title.
    return {};
}

HelpTarget ResolveHelpLink(std::string_view href) {
    HelpTarget target;
    const size_t hash = href.find('#');
    // Everything after the first '#' is the anchor; the path is what comes before it, or the whole
    // href.
    if (hash != std::string_view::npos) target.anchor = std::string(href.substr(hash + 1));
    const std::string_view path = href.substr(0, hash);
    // A scheme is letters before a colon, ahead of any slash.
    const size_t colon = path.find(':');
    // With no slash, find returns npos, which is above any colon. So "x:y" is outside while
    // "a/b:c" is not. An outside target keeps the whole href and drops the anchor.
    if (colon != std::string_view::npos && path.find('/') > colon) {
        target.kind = HelpTarget::Kind::Outside;
        target.page = std::string(href);
        target.anchor.clear();
        return target;
    }
    // "#top" leaves an empty path: a jump within the current page.
    if (path.empty()) {
        target.kind = HelpTarget::Kind::Anchor;
        return target;
    }
    std::string_view name = path;
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name = name.substr(slash + 1);
    constexpr std::string_view kSuffix = ".html";
    // The name must be strictly longer than the suffix, so a name of just ".html" stays as it is;
    // "pages/search.html#tips" gives page "search" and anchor "tips".
    if (name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix)
        name.remove_suffix(kSuffix.size());
    target.page = std::string(name);
    return target;
}

namespace {

// The value of the attribute `name` in the tag text [from, to), or npos.
std::string AttributeValue(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow a space or a newline, so "data-id" does not match "id", and a match
        // at index 0, the tag's own name, never counts.
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n');
        size_t eq = at + name.size();
        if (starts && eq < tag.size() && tag[eq] == '=' && eq + 1 < tag.size()) {
            const char quote = tag[eq + 1];
            // Only quoted values are read; an unquoted one is skipped and the scan goes on.
            if (quote == '"' || quote == '\'') {
                const size_t end = tag.find(quote, eq + 2);
                if (end != std::string_view::npos)
                    return std::string(tag.substr(eq + 2, end - eq - 2));
            }
        }
        at += name.size();
    }
    // No match gives an empty string.
    return {};
}

template <class Visit>
void ForEachTag(std::string_view html, Visit visit) {
    size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        const size_t end = html.find('>', at);
        // A '<' with no closing '>' ends the scan.
        if (end == std::string_view::npos) return;
        visit(html.substr(at + 1, end - at - 1));
        at = end + 1;
    }
}

}  // namespace

std::vector<std::string> LinksInPage(std::string_view html) {
    std::vector<std::string> links;
    ForEachTag(html, [&](std::string_view tag) {
        // Only tags starting with "a " or "A " count; empty or missing href values are dropped.
        if (tag.size() > 2 && (tag[0] == 'a' || tag[0] == 'A') && tag[1] == ' ') {
            std::string href = AttributeValue(tag, "href");
            if (!href.empty()) links.push_back(std::move(href));
        }
    });
    return links;
}

bool PageHasAnchor(std::string_view html, std::string_view anchor) {
    bool found = false;
    ForEachTag(html, [&](std::string_view tag) {
        // Closing tags and tags starting with '!' are skipped.
        if (found || tag.empty() || tag[0] == '/' || tag[0] == '!') return;
        if (AttributeValue(tag, "id") == anchor) found = true;
        // An id on any tag counts; a name counts only on a-tags.
        if ((tag[0] == 'a' || tag[0] == 'A') && AttributeValue(tag, "name") == anchor) found = true;
    });
    // An empty anchor is never found.
    return !anchor.empty() && found;
}

std::string TipsText() {
    // Paragraphs are split by blank lines.
    return "Double click a date to create a reminder.\n\n"
           "Set reminder type in drop down box.\n\n"
           "You can edit or delete reminders.\n\n"
           "Or click on a date to see reminders for that date.";
}

}  // namespace vestrino
