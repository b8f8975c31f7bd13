#pragma once
// The one seam through which every window asks the system for something that a test must be
// able to answer or fix: modal questions, the font and colour dialogs, the scope dialog of
// edit and delete, today's date, the timed pause and the printer.

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/page_printer.h"
#include "store/data_files.h"

class QWidget;

namespace vestrino {

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information, Exclamation };
// Answer codes of the message box.
inline constexpr int kAnswerOK = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
// The scope dialog's own answers; a close by the window manager is kAnswerCancel.
inline constexpr int kAnswerAll = 6;
inline constexpr int kAnswerOne = 7;
inline constexpr int kAnswerCurrentSet = 8;

// What the scope dialog (All / One / Current Set / Cancel) shows.
struct ScopeQuestion {
    QString caption;
    QString label;
    bool currentSetEnabled = false;
};

struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    QColor color;
};

class Services {
  public:
    virtual ~Services() = default;

    // Day number of the system date.
    virtual int Today();
    // Waits while the windows keep handling events.
    virtual void Pause(int milliseconds);
    // The program's name is the title when none is given. Returns an answer code.
    virtual int MessageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                           const QString& title = QString());
    // The scope dialog; returns an answer code (kAnswerAll, kAnswerOne, kAnswerCurrentSet or
    // kAnswerCancel).
    virtual int AskScope(QWidget* parent, const ScopeQuestion& question);
    // The colour dialog; empty when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial);
    // The font dialog offering sizes 6 to 10; empty when cancelled.
    virtual std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial);
    // The file dialog for a file to write, starting at `suggested`; empty when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggested, const QString& filter);
    // The file dialog for a file to read, starting in `folder`; empty when cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter);
    // A whole number from `low` to `high`, offering `value`; empty when cancelled.
    virtual std::optional<int> AskNumber(QWidget* parent, const QString& caption,
                                         const QString& label, int value, int low, int high);
    // Hands an address to the desktop's default handler (a browser for web pages); a failure
    // shows nothing.
    virtual void OpenAddress(const QUrl& address);
    // One landscape page holding `page` on the default printer, with no dialog.
    virtual PrintStatus PrintPage(const QImage& page);
};

inline const QString kProgramName = QStringLiteral("Vestrino");

// Shows a message box for a failed write; true when the write went through.
bool ReportWrite(Services& services, QWidget* parent, const WriteResult& result);

// Shows the hourglass pointer while it lives.
class Hourglass {
  public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace vestrino
