#pragma once
// Test answers for the program's modal questions, a fixed today and an instant pause, plus a
// temporary data folder.

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "scheduling/dialog_answer.h"

namespace vestrino::testing {

struct ShownMessage {
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
};

class TestServices : public Services {
  public:
    int today = 0;
    int pausedMilliseconds = 0;
    std::deque<int> messageAnswers;         // answers for message boxes, in order
    std::deque<DialogAnswer> scopeAnswers;  // answers for the scope dialog
    bool realScopeDialog = false;           // show the real scope dialog instead
    std::vector<ShownMessage> messages;     // every message box shown
    std::vector<ScopeQuestion> scopeQuestions;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<QString> fileAnswers;               // paths for the file dialogs; "" cancels
    std::vector<QString> fileDialogStarts;         // where each file dialog started
    std::deque<std::optional<int>> numberAnswers;  // answers for number questions
    struct NumberQuestion {
        QString label;
        int value, low, high;
    };
    std::vector<NumberQuestion> numberQuestions;
    std::vector<QUrl> openedAddresses;               // every address handed to the desktop
    PrintStatus printAnswer = PrintStatus::Printed;  // what the default printer does
    std::vector<QImage> printedPages;
    // When set, the default printer writes its pages to this PDF file (portrait unless the
    // program turns it).
    QString printerPdf;

    std::function<void()> duringPause;  // what the user does while a pause runs

    int Today() override { return today; }
    void Pause(int milliseconds) override {
        pausedMilliseconds += milliseconds;
        if (duringPause) duringPause();
    }
    int MessageBox(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override {
        messages.push_back({text, title.isEmpty() ? kProgramName : title, buttons, icon});
        if (messageAnswers.empty()) return buttons == MsgButtons::YesNo ? kAnswerYes : kAnswerOK;
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    int AskScope(QWidget* parent, const ScopeQuestion& question) override {
        scopeQuestions.push_back(question);
        if (realScopeDialog) return Services::AskScope(parent, question);
        if (scopeAnswers.empty()) return kAnswerCancel;
        const DialogAnswer answer = scopeAnswers.front();
        scopeAnswers.pop_front();
        return static_cast<int>(answer);
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
        if (colorAnswers.empty()) return std::nullopt;
        auto answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }
    QString ChooseSaveFile(QWidget*, const QString&, const QString& suggested,
                           const QString&) override {
        return NextFile(suggested);
    }
    QString ChooseOpenFile(QWidget*, const QString&, const QString& folder,
                           const QString&) override {
        return NextFile(folder);
    }
    std::optional<int> AskNumber(QWidget*, const QString&, const QString& label, int value, int low,
                                 int high) override {
        numberQuestions.push_back({label, value, low, high});
        if (numberAnswers.empty()) return std::nullopt;
        auto answer = numberAnswers.front();
        numberAnswers.pop_front();
        return answer;
    }
    QString NextFile(const QString& start) {
        fileDialogStarts.push_back(start);
        if (fileAnswers.empty()) return {};
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    void OpenAddress(const QUrl& address) override { openedAddresses.push_back(address); }
    PrintStatus PrintPage(const QImage& page) override {
        printedPages.push_back(page);
        if (printerPdf.isEmpty()) return printAnswer;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerPdf);
        printer.setPageOrientation(QPageLayout::Portrait);
        return PrintLandscapePage(printer, page);
    }
    std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
        if (fontAnswers.empty()) return std::nullopt;
        auto answer = fontAnswers.front();
        fontAnswers.pop_front();
        return answer;
    }
};

// A fresh data folder for one test. Like a user's ready data folder it holds a picture for
// the first-run skin, so starting the main window shows no picture message.
class DataFolder {
  public:
    enum class Contents { DefaultSkinPicture, Empty };
    explicit DataFolder(Contents contents = Contents::DefaultSkinPicture);
    QString path() const { return dir_.path(); }
    std::string file(const char* name) const;
    void write(const char* name, const std::string& bytes) const;
    std::string read(const char* name) const;
    bool exists(const char* name) const;

  private:
    QTemporaryDir dir_;
};

}  // namespace vestrino::testing
