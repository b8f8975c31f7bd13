/*
 * Turns the nineteen lines of the settings file into Settings values and back into line texts.
 * SettingsFromLines starts from FirstRunSettings, then lets each present line that converts and
 * lies in its range replace one field through TakeLine, keeping the line's own text beside the
 * value. A line that fails leaves both the default value and its default text. The SettingText
 * overloads give the text for a value the program sets, and Lines gathers those texts in file
 * order.
 */
#include "store/settings.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vestrino {
namespace {

constexpr int kDefaultBackground = 13560831;  // &HCEEBFF
constexpr int kDefaultShapes = 9752575;       // &H94CFFF
constexpr int kSkinCount = 16;
constexpr int kWhiteColour = 0xFFFFFF;

// Only spaces and tabs are trimmed, so any other character around a number makes the whole line
// fail to convert.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ParseWhole(std::string_view text, int& value) {
    std::string_view s = TrimBlanks(text);
    // from_chars takes no leading '+', so one is dropped here: " +3 " reads as 3, while "+" or a
    // blank line fails.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // The digits must fill the trimmed text: "3x" fails, and a number too large for an int fails
    // with result_out_of_range.
    return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

// "&H94CFFF" (an optional '&' after the digits) or "9752575".
bool ParseColour(std::string_view text, int& value) {
    std::string_view s = TrimBlanks(text);
    // Needs more than the two prefix characters, so "&H" alone falls through to ParseWhole and
    // fails there.
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        s.remove_prefix(2);
        // A closing '&' is optional: "&HFF&" and "&HFF" both leave "FF", which reads as 255.
        if (!s.empty() && s.back() == '&') s.remove_suffix(1);
        std::uint32_t bits = 0;
        if (s.empty() || s.size() > 8) return false;
        // At most 8 hex digits fit the 32 bits; a value above 0x7FFFFFFF becomes a negative int,
        // which ParseColourInRange then refuses.
        const auto result = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
        if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
        value = static_cast<int>(bits);
        return true;
    }
    // Without the &H prefix the line is read as a decimal number, such as "9752575".
    return ParseWhole(s, value);
}

// The size is read with a dot or a comma as the decimal separator.
bool ParseFontSize(std::string_view text, double& value) {
    // Copied so that commas can be rewritten; from_chars reads '.' whatever the locale, so " 8,25
    // " becomes "8.25" and reads as 8.25.
    std::string s(TrimBlanks(text));
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars accepts "inf" and "nan", which the isfinite test refuses, as it refuses zero and
    // negative sizes.
    return result.ec == std::errc() && result.ptr == s.data() + s.size() && std::isfinite(value) &&
           value > 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are lowered; every other byte must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool ParseYesNo(std::string_view text, bool& value) {
    const std::string_view s = TrimBlanks(text);
    // "true" or "TRUE" also match; anything else must be a whole number, where any non-zero value
    // such as "-1" counts as true.
    if (EqualsIgnoringCase(s, "True")) return value = true, true;
    if (EqualsIgnoringCase(s, "False")) return value = false, true;
    int number = 0;
    if (!ParseWhole(s, number)) return false;
    value = number != 0;
    return true;
}

// Takes line `number` (from 1) into `setting` when it is there and converts; otherwise the
// setting keeps its default.
template <typename T, typename Parse>
void TakeLine(const std::vector<std::string>& lines, size_t number, SettingValue<T>& setting,
              Parse parse) {
    // A file shorter than `number` lines leaves the default in place.
    if (number > lines.size()) return;
    const std::string& text = lines[number - 1];
    T value{};
    // The kept text is the whole untrimmed line, so a later write reproduces it byte for byte,
    // blanks included.
    if (parse(text, value)) setting.SetWithText(value, text);
}

// A whole number outside [low, high] counts as one that does not convert: the setting keeps
// its first-run default, and nothing later has to guard against it.
template <int low, int high>
bool ParseWithin(std::string_view text, int& value) {
    int number = 0;
    // The value is written only when both the parse and the range pass, so a refused line leaves
    // the default untouched.
    if (!ParseWhole(text, number) || number < low || number > high) return false;
    value = number;
    return true;
}

constexpr auto ParseDay = ParseWithin<kFirstSettingsDay, kLastSettingsDay>;
constexpr auto ParseShowCount = ParseWithin<0, kMostShowings>;
constexpr auto ParseBootShowCount = ParseWithin<1, kMostShowings>;
constexpr auto ParsePreviewDays = ParseWithin<0, kMostDefaultPreviewDays>;
// An index past the skins has no skin to show.
constexpr auto ParseSkin = ParseWithin<0, kSkinCount - 1>;

bool ParseColourInRange(std::string_view text, int& value) {
    int colour = 0;
    // Accepts 0 to 0xFFFFFF inclusive.
    if (!ParseColour(text, colour) || colour < 0 || colour > kWhiteColour) return false;
    value = colour;
    return true;
}

bool ParseFontSizeInRange(std::string_view text, double& value) {
    double size = 0;
    // Both ends inclusive: 6 and 10 pass, 5.9 fails.
    if (!ParseFontSize(text, size) || size < kSmallestFontSize || size > kLargestFontSize)
        return false;
    value = size;
    return true;
}

// Text lines are taken as they stand, blanks included, and never fail.
bool TakeText(std::string_view text, std::string& value) {
    value = std::string(text);
    return true;
}

}  // namespace

std::string SettingText(int value) {
    const std::string digits = std::to_string(value);
    // A negative number's sign takes the place of the leading blank: 3 gives " 3 ", -5 gives "-5
    // ".
    return value < 0 ? digits + " " : " " + digits + " ";
}

std::string SettingText(double value) {
    char buffer[64];
    // to_chars writes the shortest form that reads back the same, with a dot, so 8.25 gives " 8.25
    // ".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string digits(buffer, result.ptr);
    return value < 0 ? digits + " " : " " + digits + " ";
}

std::string SettingText(bool value) {
    // Unlike the numbers, True and False carry no blanks.
    return value ? "True" : "False";
}

std::string SettingText(const std::string& value) {
    return value;
}

std::vector<std::string> Settings::Lines() const {
    return {previousPopupDay.text(),   lastPopupDay.text(),       popupCountDay.text(),
            popupShowCount.text(),     dateFormat.text(),         bootShowCount.text(),
            defaultPreviewDays.text(), skinIndex.text(),          backgroundColor.text(),
            shapesColor.text(),        buttonsColor.text(),       customBackgroundColor.text(),
            customShapesColor.text(),  customButtonsColor.text(), userFontName.text(),
            userFontSize.text(),       userFontBold.text(),       userFontItalic.text(),
            userFontColor.text()};
}

Settings FirstRunSettings(int today) {
    Settings s;
    const std::string todayDigits = std::to_string(today);
    s.previousPopupDay.SetWithText(today, todayDigits);
    s.lastPopupDay.SetWithText(today, todayDigits);
    s.popupCountDay.SetWithText(today, todayDigits);
    s.popupShowCount.Set(0);
    s.dateFormat.Set(kUsaDateFormat);
    s.ukDates = false;
    s.bootShowCount.Set(3);
    s.defaultPreviewDays.Set(1);
    s.skinIndex.Set(0);
    // The colours keep their hexadecimal texts, which Set would write in decimal.
    s.backgroundColor.SetWithText(kDefaultBackground, "&HCEEBFF");
    s.shapesColor.SetWithText(kDefaultShapes, "&H94CFFF");
    s.buttonsColor.SetWithText(kDefaultShapes, "&H94CFFF");
    s.customBackgroundColor.SetWithText(kDefaultBackground, "&HCEEBFF");
    s.customShapesColor.SetWithText(kDefaultShapes, "&H94CFFF");
    s.customButtonsColor.SetWithText(kDefaultShapes, "&H94CFFF");
    s.userFontName.Set(kDefaultFontName);
    s.userFontSize.Set(kDefaultFontSize);
    s.userFontBold.Set(true);
    s.userFontItalic.Set(false);
    s.userFontColor.Set(0);
    return s;
}

Settings SettingsFromLines(const std::vector<std::string>& lines, int today) {
    Settings s = FirstRunSettings(today);
    TakeLine(lines, 1, s.previousPopupDay, ParseDay);
    TakeLine(lines, 2, s.lastPopupDay, ParseDay);
    TakeLine(lines, 3, s.popupCountDay, ParseDay);
    TakeLine(lines, 4, s.popupShowCount, ParseShowCount);
    TakeLine(lines, 5, s.dateFormat, TakeText);
    // Compared against the raw line, so " mm/dd/yy" with a blank counts as UK dates; a missing
    // line keeps the default text and gives false.
    s.ukDates = s.dateFormat.text() != kUsaDateFormat;
    TakeLine(lines, 6, s.bootShowCount, ParseBootShowCount);
    TakeLine(lines, 7, s.defaultPreviewDays, ParsePreviewDays);
    TakeLine(lines, 8, s.skinIndex, ParseSkin);
    TakeLine(lines, 9, s.backgroundColor, ParseColourInRange);
    TakeLine(lines, 10, s.shapesColor, ParseColourInRange);
    TakeLine(lines, 11, s.buttonsColor, ParseColourInRange);
    TakeLine(lines, 12, s.customBackgroundColor, ParseColourInRange);
    TakeLine(lines, 13, s.customShapesColor, ParseColourInRange);
    TakeLine(lines, 14, s.customButtonsColor, ParseColourInRange);
    TakeLine(lines, 15, s.userFontName, TakeText);
    TakeLine(lines, 16, s.userFontSize, ParseFontSizeInRange);
    TakeLine(lines, 17, s.userFontBold, ParseYesNo);
    TakeLine(lines, 18, s.userFontItalic, ParseYesNo);
    TakeLine(lines, 19, s.userFontColor, ParseColourInRange);
    return s;
}

void ResetDefaultFont(Settings& settings) {
    settings.userFontName.Set(kDefaultFontName);
    // The text "8.25" has no blanks, unlike the " 8.25 " that Set would write.
    settings.userFontSize.SetWithText(kDefaultFontSize, "8.25");
    settings.userFontBold.Set(true);
    settings.userFontColor.Set(0);
    settings.userFontItalic.Set(false);
}

}  // namespace vestrino
