#pragma once
// The nineteen settings values of vestrino.ini, each with the text it is written with.

#include <string>
#include <utility>
#include <vector>

namespace vestrino {

// How a value set by the program is written: numbers with a blank before (the sign place)
// and after (" 3 "), the font size with a dot whatever the locale (" 8.25 "), yes/no as
// True or False, text as it is.
std::string SettingText(int value);
std::string SettingText(double value);
std::string SettingText(bool value);
std::string SettingText(const std::string& value);

// A value and the exact text of its line. A value read from the file is written back with
// the text it was read with until the program sets it.
template <typename T>
class SettingValue {
  public:
    SettingValue() = default;
    SettingValue(T value, std::string text) : value_(std::move(value)), text_(std::move(text)) {}

    const T& value() const { return value_; }
    const std::string& text() const { return text_; }

    void Set(const T& value) {
        value_ = value;
        text_ = SettingText(value);
    }
    // A value the program holds as a given text ("Reset Default" sets the size to "8.25").
    void SetWithText(const T& value, std::string text) {
        value_ = value;
        text_ = std::move(text);
    }

  private:
    T value_{};
    std::string text_;
};

inline constexpr int kSettingsLineCount = 19;
inline constexpr char kUsaDateFormat[] = "mm/dd/yy";
inline constexpr char kUkDateFormat[] = "dd/mm/yy";

// Colours are red + 256 * green + 65536 * blue.
struct Settings {
    SettingValue<int> previousPopupDay;    // line 1
    SettingValue<int> lastPopupDay;        // line 2
    SettingValue<int> popupCountDay;       // line 3
    SettingValue<int> popupShowCount;      // line 4
    SettingValue<std::string> dateFormat;  // line 5
    bool ukDates = false;                  // false exactly when line 5 is "mm/dd/yy"
    SettingValue<int> bootShowCount;       // line 6
    SettingValue<int> defaultPreviewDays;  // line 7
    SettingValue<int> skinIndex;           // line 8
    SettingValue<int> backgroundColor;     // lines 9 to 14
    SettingValue<int> shapesColor;
    SettingValue<int> buttonsColor;
    SettingValue<int> customBackgroundColor;
    SettingValue<int> customShapesColor;
    SettingValue<int> customButtonsColor;
    SettingValue<std::string> userFontName;  // line 15
    SettingValue<double> userFontSize;       // line 16
    SettingValue<bool> userFontBold;         // line 17
    SettingValue<bool> userFontItalic;       // line 18
    SettingValue<int> userFontColor;         // line 19

    // The nineteen line texts in file order.
    std::vector<std::string> Lines() const;
};

// The main window's own font, which is also the font "Reset Default" restores.
inline constexpr char kDefaultFontName[] = "MS Sans Serif";
inline constexpr double kDefaultFontSize = 8.25;

// The values a first run starts with: lines 1 to 3 today, the defaults of the other lines
// and the main window's font.
Settings FirstRunSettings(int today);

// The values a settings line may hold. Day numbers run from 30 December 1899 to 31 December
// 9999, so the pop-up's differences of days stay far inside an int.
inline constexpr int kFirstSettingsDay = 0;
inline constexpr int kLastSettingsDay = 2958465;
inline constexpr int kMostShowings = 500;
inline constexpr int kMostDefaultPreviewDays = 30;
// The font dialog offers sizes 6 to 10.
inline constexpr double kSmallestFontSize = 6;
inline constexpr double kLargestFontSize = 10;

// Values from the lines of the file. A missing line, or one whose value does not convert or
// lies outside the values above (a skin 0..15, a colour 0..&HFFFFFF, a boot count 1..500),
// gives that value's first-run default.
Settings SettingsFromLines(const std::vector<std::string>& lines, int today);

// "Reset Default": "MS Sans Serif", the size as the text "8.25", bold, not italic, colour 0.
void ResetDefaultFont(Settings& settings);

}  // namespace vestrino
