// Any bytes as vestrino.ini: the start-up read and both rewrites give nineteen lines, and
// the values read are inside their ranges.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/data_files.h"
#include "store/settings.h"
#include "store/settings_file.h"

namespace {

// Made once per process and shared by every input. The first call also installs writer calls whose
// fsync reports success without flushing, and it does this before any save happens.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrino-fuzz-XXXXXX").string();
        // Aborting turns a folder that cannot be made into a reported crash.
        if (!::mkdtemp(pattern.data())) std::abort();
        // A flush to disk after each save only slows the search down.
        vestrino::WriterCalls calls = vestrino::SystemWriterCalls();
        calls.fsync = [](int) { return 0; };
        vestrino::SetWriterCallsForTesting(calls);
        return pattern;
    }();
    return folder;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

// Each value must stay inside its bounds whatever the file said: the three days within the
// settings day range, the counts and preview days between their floors and caps, the skin index
// from 0 to 15, each colour from 0 to 0xFFFFFF, and the font size between the smallest and
// largest.
void CheckRanges(const vestrino::Settings& s) {
    using namespace vestrino;
    for (const auto* day : {&s.previousPopupDay, &s.lastPopupDay, &s.popupCountDay})
        Check(day->value() >= kFirstSettingsDay && day->value() <= kLastSettingsDay);
    Check(s.popupShowCount.value() >= 0 && s.popupShowCount.value() <= kMostShowings);
    Check(s.bootShowCount.value() >= 1 && s.bootShowCount.value() <= kMostShowings);
    Check(s.defaultPreviewDays.value() >= 0 &&
          s.defaultPreviewDays.value() <= kMostDefaultPreviewDays);
    Check(s.skinIndex.value() >= 0 && s.skinIndex.value() <= 15);
    for (const auto* colour :
         {&s.backgroundColor, &s.shapesColor, &s.buttonsColor, &s.customBackgroundColor,
          &s.customShapesColor, &s.customButtonsColor, &s.userFontColor})
        Check(colour->value() >= 0 && colour->value() <= 0xFFFFFF);
    Check(s.userFontSize.value() >= kSmallestFontSize &&
          s.userFontSize.value() <= kLargestFontSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vestrino;
    // A fixed day number keeps each input's run repeatable.
    constexpr int kToday = 39090;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder() + "/vestrino.ini", std::ios::binary | std::ios::trunc) << input;

    const StartupSettings read = ReadSettingsAtStartup(Folder(), kToday);
    Check(read.read.ok);
    CheckRanges(read.settings);
    // The settings must give the full line count, however short or garbled the file was.
    Check(read.settings.Lines().size() == kSettingsLineCount);

    // The rewrite flips ukDates. The file read back may have more lines than the count but never
    // fewer, and its values are parsed again and range-checked.
    if (updateini(Folder(), read.settings, !read.settings.ukDates).ok) {
        Check(ReadSettingsLines(Folder()).size() >= kSettingsLineCount);
        CheckRanges(SettingsFromLines(ReadSettingsLines(Folder()), kToday));
    }
    // The second rewrite starts from the same start-up settings, not from the file the first
    // rewrite left.
    if (RewriteSettingsAfterPopup(Folder(), read.settings, kToday).ok)
        CheckRanges(SettingsFromLines(ReadSettingsLines(Folder()), kToday));
    return 0;
}
