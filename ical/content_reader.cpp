/*
 * Splits iCalendar text into components and properties without interpreting any value. LineReader
 * yields unfolded content lines, ParseLine cuts each into name, parameter text and value, and
 * ReadCalendarComponents keeps a stack of open components, checking each END against the innermost
 * BEGIN. Properties hold string_views into the input text, or into strings kept in
 * CalendarFile::joined for folded lines, so both must outlive them. ReadCalendarFile collects
 * every child of the calendar, while a caller with its own `each` can handle the children one at a
 * time.
 */
#include "ical/content_reader.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace vestrino {
namespace {

char Upper(char c) {
    // Only ASCII letters change; every other byte stays as it is, so names compare without regard
    // to case only in ASCII.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Content lines one by one. Line breaks are CR LF, LF or CR; a line break followed by a blank
// or TAB is a fold, and the lines it joins are copied into `joined`.
class LineReader {
  public:
    LineReader(std::string_view text, std::deque<std::string>& joined)
        : text_(text), joined_(joined) {}

    // False at the end of the text.
    bool Next(std::string_view& line, size_t& lineStart) {
        if (pos_ >= text_.size()) return false;
        lineStart = pos_;
        // A line ends at its first CR or LF; AfterBreak counts a CR LF pair as one break.
        size_t end = BreakAt(pos_);
        size_t next = AfterBreak(end);
        if (!IsFold(next)) {
            line = text_.substr(pos_, end - pos_);
        } else {
            // A deque does not move its strings when one is added, so views into lines joined
            // earlier stay valid.
            std::string& whole = joined_.emplace_back(text_.substr(pos_, end - pos_));
            // Example: "SUMMARY:Lon", CR LF, " g text" comes back as "SUMMARY:Long text".
            while (IsFold(next)) {
                const size_t from = next + 1;  // the blank that marks the fold goes too
                end = BreakAt(from);
                whole.append(text_.substr(from, end - from));
                next = AfterBreak(end);
            }
            line = whole;
        }
        // pos_ now stands at the start of the next line, past the break; position() returns it, so
        // a component's text reaches past the break of its END line.
        pos_ = next;
        return true;
    }
    size_t position() const { return pos_; }

  private:
    size_t BreakAt(size_t from) const {
        const size_t lf = std::min(text_.find('\n', from), text_.size());
        // Searches for CR only up to the LF found, so the earlier of the two wins; at the end of
        // the text both give text_.size().
        return std::min(text_.substr(0, lf).find('\r', from), lf);
    }
    size_t AfterBreak(size_t end) const {
        if (end >= text_.size()) return text_.size();
        size_t next = end + 1;
        if (text_[end] == '\r' && next < text_.size() && text_[next] == '\n') ++next;
        return next;
    }
    bool IsFold(size_t next) const {
        return next < text_.size() && (text_[next] == ' ' || text_[next] == '\t');
    }

    std::string_view text_;
    std::deque<std::string>& joined_;
    size_t pos_ = 0;
};

// The parameters from `i` (at a ';') on: each name, and its value without quotes. Stops at
// the ':' that begins the value; returns where it stopped.
template <typename OnParameter>
size_t ReadParameters(std::string_view line, size_t i, OnParameter onParameter) {
    while (i < line.size() && line[i] == ';') {
        const size_t nameStart = ++i;
        while (i < line.size() && line[i] != '=' && line[i] != ';' && line[i] != ':') ++i;
        const std::string_view name = line.substr(nameStart, i - nameStart);
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            // A quoted value may hold ';' and ':' without ending; with no closing quote it runs to
            // the end of the line.
            if (i < line.size() && line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                const size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = end < line.size() ? end + 1 : end;
            }
            // After a quoted value this skips any stray text before the next ';' or ':'; for an
            // unquoted value it reads the value itself.
            const size_t valueStart = i;
            while (i < line.size() && line[i] != ';' && line[i] != ':') ++i;
            // An empty quoted value ("") takes the text after the quotes instead, which is empty
            // unless stray text follows.
            if (value.empty()) value = line.substr(valueStart, i - valueStart);
        }
        // A true return stops the scan early; i then stands just past that value rather than at
        // the ':'.
        if (onParameter(name, value)) break;
    }
    return i;
}

// "NAME;P1=a;P2="b;c":value"
Property ParseLine(std::string_view line) {
    Property p;
    size_t i = 0;
    while (i < line.size() && line[i] != ';' && line[i] != ':') ++i;
    p.name = line.substr(0, i);
    const size_t parametersStart = i;
    // A callback that never stops finds the ':' that starts the value even when a quoted parameter
    // holds one: ATTENDEE;CN="A:B":mailto:x gives the value mailto:x.
    i = ReadParameters(line, i, [](std::string_view, std::string_view) { return false; });
    p.parameters = line.substr(parametersStart, i - parametersStart);
    // A line without ':' gets an empty value.
    if (i < line.size() && line[i] == ':') p.value = line.substr(i + 1);
    return p;
}

bool StartsWithName(std::string_view line, std::string_view word) {
    // `word` must be upper case; the first character is checked before the full comparison.
    return line.size() >= word.size() && Upper(line[0]) == word[0] &&
           SameName(line.substr(0, word.size()), word);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

std::string_view Property::Parameter(std::string_view wanted) const {
    std::string_view found;
    // Only the first parameter with the wanted name counts; one written without '=' gives an empty
    // value, as does one not given at all.
    ReadParameters(parameters, 0, [&](std::string_view name, std::string_view value) {
        if (!SameName(name, wanted)) return false;
        found = value;
        return true;
    });
    return found;
}

// Returns the first match in file order; the pointers of First and All stay valid only while
// `properties` is unchanged.
const Property* Component::First(std::string_view propertyName) const {
    for (const Property& p : properties)
        if (SameName(p.name, propertyName)) return &p;
    return nullptr;
}

std::vector<const Property*> Component::All(std::string_view propertyName) const {
    std::vector<const Property*> found;
    for (const Property& p : properties)
        if (SameName(p.name, propertyName)) found.push_back(&p);
    return found;
}

ReadEnd ReadCalendarComponents(std::string_view text, CalendarFile& file,
                               const std::function<bool(Component&)>& each) {
    Component& calendar = file.calendar;
    LineReader lines(text, file.joined);
    // One Component is reused for every child of the calendar: cleared at its BEGIN, handed to
    // `each` at its END; deeper levels live in its children vector.
    Component child;  // the calendar's child being read
    // Components open at this point, innermost last; the calendar is the first.
    std::vector<Component*> open;
    // Offsets of each open component's BEGIN line, parallel to `open`, so that its text can be cut
    // at END.
    std::vector<size_t> starts;
    std::string_view line;
    size_t lineStart = 0;
    while (lines.Next(line, lineStart)) {
        // Blank lines are skipped anywhere, even before BEGIN:VCALENDAR.
        if (line.empty()) continue;
        if (StartsWithName(line, "BEGIN:")) {
            const std::string_view name = line.substr(6);
            if (open.empty()) {
                // The first BEGIN must open a VCALENDAR; any other component first makes the text
                // broken.
                if (!SameName(name, "VCALENDAR")) return ReadEnd::kBroken;
                calendar.name = name;
                open.push_back(&calendar);
            } else if (open.size() == 1) {
                child.name = name;
                child.properties.clear();
                child.children.clear();
                open.push_back(&child);
            } else {
                // A deeper component is built in place in its parent's children; that vector grows
                // only while no sibling is open, so the pointer pushed next stays valid.
                open.back()->children.push_back({name, {}, {}, {}});
                open.push_back(&open.back()->children.back());
            }
            open.back()->properties.reserve(8);  // an event's usual few, at once
            starts.push_back(lineStart);
        } else if (StartsWithName(line, "END:")) {
            // An END must name the innermost open component, in any letter case; a mismatch, or an
            // END with nothing open, makes the text broken.
            if (open.empty() || !SameName(line.substr(4), open.back()->name))
                return ReadEnd::kBroken;
            // The text runs from the start of the BEGIN line to just past the break of the END
            // line.
            open.back()->text = text.substr(starts.back(), lines.position() - starts.back());
            open.pop_back();
            starts.pop_back();
            // Reading stops at the calendar's END, so nothing after it is read, not even a second
            // VCALENDAR.
            if (open.empty()) return ReadEnd::kComplete;
            // Back to one open component means a direct child of the calendar has just closed.
            if (open.size() == 1 && !each(child)) return ReadEnd::kStopped;
        } else if (!open.empty()) {
            open.back()->properties.push_back(ParseLine(line));
        } else {
            return ReadEnd::kBroken;  // text before the calendar begins
        }
    }
    // The text ran out with a component still open, or never opened one.
    return ReadEnd::kBroken;  // cut short
}

std::unique_ptr<CalendarFile> ReadCalendarFile(std::string_view text) {
    // The file lives on the heap, so views into its joined lines stay valid when the pointer is
    // returned.
    auto file = std::make_unique<CalendarFile>();
    const ReadEnd end = ReadCalendarComponents(text, *file, [&file](Component& child) {
        file->calendar.children.push_back(std::move(child));
        // After the move the child becomes a fresh Component, so no moved-from state is left for
        // the next child.
        child = Component();
        return true;
    });
    if (end != ReadEnd::kComplete) return nullptr;
    return file;
}

std::string UnescapeText(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // A backslash followed by n or N becomes a line break; before any other character the
        // backslash is dropped and the character kept (\; gives ;), and a lone backslash at the
        // end stays.
        const char next = value[++i];
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

}  // namespace vestrino
