/*
 * Checks that ParseCommandLine picks the action and data folder out of the arguments and passes
 * the other words on, through a table of cases run as one parameterized test, and that the usage
 * and version texts hold what they should.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cctype>

namespace vestrino {
namespace {

// One case: the arguments and what the parse should give; folder and words are not checked for
// Invalid.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    CommandAction action;
    std::optional<std::string> dataFolder;
    std::vector<std::string> words;
};

// Of note: the last --data-folder wins, the argument after --data-folder is its value even when it
// looks like an option, -- makes the rest words, help beats version, and an unknown option, a
// missing value or an empty folder is invalid.
const CommandLineCase kCases[] = {
    {"nothing", {}, CommandAction::Start, std::nullopt, {}},
    {"reminder", {"reminder"}, CommandAction::Start, std::nullopt, {"reminder"}},
    {"folder before reminder",
     {"--data-folder", "/d", "Reminder"},
     CommandAction::Start,
     "/d",
     {"Reminder"}},
    {"folder after reminder",
     {"reminder", "--data-folder=x y"},
     CommandAction::Start,
     "x y",
     {"reminder"}},
    {"last folder wins",
     {"--data-folder", "a", "--data-folder", "b"},
     CommandAction::Start,
     "b",
     {}},
    {"other words pass on",
     {"reminder", "later"},
     CommandAction::Start,
     std::nullopt,
     {"reminder", "later"}},
    {"a folder that looks like an option",
     {"--data-folder", "--help"},
     CommandAction::Start,
     "--help",
     {}},
    {"after -- everything is a word",
     {"--", "--help"},
     CommandAction::Start,
     std::nullopt,
     {"--help"}},
    {"help", {"--help"}, CommandAction::Help, std::nullopt, {}},
    {"help wins", {"--version", "-h"}, CommandAction::Help, std::nullopt, {}},
    {"version", {"--version"}, CommandAction::Version, std::nullopt, {}},
    {"login start with a folder",
     {"--install-login-start", "--data-folder", "/d"},
     CommandAction::InstallLoginStart,
     "/d",
     {}},
    {"login start removed",
     {"--remove-login-start"},
     CommandAction::RemoveLoginStart,
     std::nullopt,
     {}},
    {"unknown option", {"--data-foldr", "x"}, CommandAction::Invalid, std::nullopt, {}},
    {"folder without its value", {"--data-folder"}, CommandAction::Invalid, std::nullopt, {}},
    {"empty folder", {"--data-folder="}, CommandAction::Invalid, std::nullopt, {}},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, OptionsAreTakenOutAndTheWordsPassedOn) {
    const CommandLineCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // An error text is expected exactly when the action is Invalid.
    EXPECT_EQ(line.error.empty(), c.action != CommandAction::Invalid);
    if (c.action == CommandAction::Invalid) return;
    EXPECT_EQ(line.dataFolder, c.dataFolder);
    EXPECT_EQ(line.words, c.words);
}

// Each case name becomes the test name with every character that is not a letter or digit turned
// into '_', as gtest names allow only those; "help wins" gives help_wins.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// The usage text must name each option and the environment variable; the version text starts with
// "vestrino " and ends in a newline.
TEST(CommandLineText, UsageNamesEveryOptionAndVersionTheProgram) {
    for (const char* option : {"reminder", "--data-folder DIR", "--install-login-start",
                               "--remove-login-start", "--help", "--version", "VESTRINO_DATA"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText().rfind("vestrino ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
}  // namespace vestrino
