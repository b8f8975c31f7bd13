/*
 * Checks the platform helpers that build a login-start desktop entry and that pick and create the
 * data folder. It covers Exec value quoting, the entry's path under XDG_CONFIG_HOME, installing
 * and removing the entry, the order of command-line option, VESTRINO_DATA and HOME, and folder
 * creation. ScopedEnvironment changes one environment variable for its own lifetime and restores
 * it when destroyed. Tests that redirect HOME or the config folder therefore leave the process
 * environment as they found it.
 */
#include "platform/desktop_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/data_folder.h"

namespace vestrino {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    // The old state is read before anything changes. A null value unsets the variable, while an
    // empty non-null one sets it to empty, which the data-folder test relies on.
    ScopedEnvironment(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    // had_ is needed because qgetenv gives an empty array both for an unset variable and for one
    // set to empty.
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DesktopEntry, ExecQuotesEveryArgumentSoAnyPathComesBack) {
    struct Case {
        QString program;
        QStringList arguments;
        QString exec;
    };
    // Each argument is double-quoted. Inside the quotes, $, a double quote and a backquote each
    // get a backslash, and that backslash is then doubled, so '$' comes out as two backslashes and
    // '$'. A backslash becomes four, and '%' is doubled to '%%' in arguments as in the program
    // path.
    const Case cases[] = {
        {"/usr/bin/vestrino", {}, R"("/usr/bin/vestrino")"},
        {"/home/a b/vestrino", {"reminder"}, R"("/home/a b/vestrino" "reminder")"},
        {"/tmp/h$x%1/vestrino", {}, R"("/tmp/h\\$x%%1/vestrino")"},
        {R"(/q"uo`te\s/v)", {}, R"("/q\\"uo\\`te\\\\s/v")"},
        {"/v", {"--data-folder", "/d/100%"}, R"("/v" "--data-folder" "/d/100%%")"},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopExecValue(c.program, c.arguments), c.exec);
}

TEST(DesktopEntry, LoginEntryIsWrittenUnderTheConfigFolderAndRemoved) {
    QTemporaryDir config;
    // Declared after config, so the variable is restored before the temporary folder is removed.
    ScopedEnvironment environment("XDG_CONFIG_HOME", config.path());
    const QString path = QDir(config.path()).filePath("autostart/vestrino-reminder.desktop");
    EXPECT_EQ(LoginEntryPath(), path);

    QString error;
    // A null data folder leaves the --data-folder option out of Exec. If installing fails, the
    // error text is printed.
    ASSERT_TRUE(InstallLoginStart("/opt/v s/vestrino", QString(), error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/v s/vestrino\" \"reminder\"\n"));
    // With a data folder, the option and its value come between the program and the reminder
    // argument.
    EXPECT_TRUE(LoginEntryText("/v", "/my data")
                    .contains("\nExec=\"/v\" \"--data-folder\" \"/my data\" \"reminder\"\n"));

    ASSERT_TRUE(RemoveLoginStart(error));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(RemoveLoginStart(error));  // nothing to remove is no failure
}

TEST(DataFolder, OptionBeforeEnvironmentBeforeHome) {
    QTemporaryDir home;
    // HOME points at a temporary folder, so the default case does not depend on the real home.
    ScopedEnvironment homeVariable("HOME", home.path());
    const QString cwd = QDir::currentPath();
    struct Case {
        const char* name;
        std::optional<QString> option;
        QString environment;  // null: not set
        QString folder;
    };
    // Expected order: the option wins over VESTRINO_DATA, which wins over HOME/Vestrino, and an
    // empty variable counts as unset. A relative option is made absolute from the current
    // directory and cleaned, so 'sub/../d' becomes cwd + '/d'.
    const Case cases[] = {
        {"home", std::nullopt, QString(), home.path() + "/Vestrino"},
        {"empty environment counts as unset", std::nullopt, "", home.path() + "/Vestrino"},
        {"environment", std::nullopt, "/srv/cal", "/srv/cal"},
        {"option wins", QString("/opt/d"), "/srv/cal", "/opt/d"},
        {"relative option", QString("sub/../d"), QString(), cwd + "/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so each case's variable is restored before the next case sets
        // its own.
        ScopedEnvironment data("VESTRINO_DATA", c.environment);
        EXPECT_EQ(ChooseDataFolder(c.option), c.folder);
    }
}

TEST(DataFolder, MadeWhenMissingRefusedWhenAFile) {
    QTemporaryDir root;
    QString error;
    const QString deep = QDir(root.path()).filePath("a/b");
    // Missing parent folders are made too: both a and a/b are created under the empty root.
    EXPECT_TRUE(MakeDataFolder(deep, error));
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_TRUE(MakeDataFolder(deep, error));  // already there
    const QString file = QDir(root.path()).filePath("file");
    // The temporary QFile creates an empty file and closes it when destroyed. A data folder at
    // that path must then be refused, with an error naming it.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(MakeDataFolder(file, error));
    EXPECT_TRUE(error.contains(file));
}

}  // namespace
}  // namespace vestrino
