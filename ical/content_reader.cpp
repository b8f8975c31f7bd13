#include "ical/content_reader.h"

namespace vestrino {
namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Joins folded lines (a line break followed by a blank or TAB) and makes every line end with
// a single '\n'.
std::string Unfold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            size_t next = i + 1;
            if (c == '\r' && next < text.size() && text[next] == '\n') ++next;
            if (next < text.size() && (text[next] == ' ' || text[next] == '\t')) {
                i = next;  // the blank that marks the fold goes too
                continue;
            }
            out += '\n';
            i = next - 1;
            continue;
        }
        out += c;
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

// "NAME;P1=a;P2="b;c":value"
Property ParseLine(std::string_view line) {
    Property p;
    size_t i = 0;
    while (i < line.size() && line[i] != ';' && line[i] != ':') ++i;
    p.name = line.substr(0, i);
    while (i < line.size() && line[i] == ';') {
        const size_t nameStart = ++i;
        while (i < line.size() && line[i] != '=' && line[i] != ';' && line[i] != ':') ++i;
        const std::string_view name = line.substr(nameStart, i - nameStart);
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                const size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = end < line.size() ? end + 1 : end;
            }
            const size_t valueStart = i;
            while (i < line.size() && line[i] != ';' && line[i] != ':') ++i;
            if (value.empty()) value = line.substr(valueStart, i - valueStart);
        }
        p.parameters.emplace_back(name, value);
    }
    if (i < line.size() && line[i] == ':') p.value = line.substr(i + 1);
    return p;
}

bool StartsWithName(std::string_view line, std::string_view word) {
    return line.size() >= word.size() && SameName(line.substr(0, word.size()), word);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

std::string_view Property::Parameter(std::string_view wanted) const {
    for (const auto& [name, value] : parameters)
        if (SameName(name, wanted)) return value;
    return {};
}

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

std::unique_ptr<CalendarFile> ReadCalendarFile(std::string_view text) {
    auto result = std::make_unique<CalendarFile>();
    CalendarFile& file = *result;
    file.unfolded = Unfold(text);
    const std::string_view all = file.unfolded;
    // Components open at this point, innermost last; the calendar is the first.
    std::vector<Component*> open;
    std::vector<size_t> starts;
    bool done = false;
    size_t pos = 0;
    while (pos < all.size() && !done) {
        const size_t end = all.find('\n', pos);
        const std::string_view line = all.substr(pos, end - pos);
        const size_t lineStart = pos;
        pos = end + 1;
        if (line.empty()) continue;
        if (StartsWithName(line, "BEGIN:")) {
            const std::string_view name = line.substr(6);
            if (open.empty()) {
                if (!SameName(name, "VCALENDAR")) return nullptr;
                file.calendar.name = name;
                open.push_back(&file.calendar);
            } else {
                open.back()->children.push_back({name, {}, {}, {}});
                open.push_back(&open.back()->children.back());
            }
            starts.push_back(lineStart);
        } else if (StartsWithName(line, "END:")) {
            if (open.empty() || !SameName(line.substr(4), open.back()->name)) return nullptr;
            open.back()->text = all.substr(starts.back(), pos - starts.back());
            open.pop_back();
            starts.pop_back();
            done = open.empty();
        } else if (!open.empty()) {
            open.back()->properties.push_back(ParseLine(line));
        } else {
            return nullptr;  // text before the calendar begins
        }
    }
    if (!done) return nullptr;
    return result;
}

std::string UnescapeText(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

}  // namespace vestrino
