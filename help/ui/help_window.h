#pragma once
// The program's own help: the contents on the left, the page on the right, Back and Forward
// through the pages seen, and a find field that searches the page shown.

#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace vestrino {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page (an id of HelpPages(); anything else shows the not-found page) and adds
    // it to the pages seen.
    void ShowPage(const QString& page, const QString& anchor = QString());
    // Follows a link of the page shown, as a click on it does.
    void FollowLink(const QUrl& link);
    void Back();
    void Forward();
    // Finds the find field's text in the page, after the current selection; wraps around.
    // False when the page does not hold it.
    bool FindNext();

    QString currentPage() const;
    // True while the page shown is the not-found page.
    bool showingMissingPage() const { return missing_; }

    QListWidget* contents;
    QTextBrowser* page;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QLineEdit* findField;
    QPushButton* findButton;

  private:
    struct Place {
        QString page;
        QString anchor;
    };
    void Display(const Place& place);
    void UpdateButtons();

    std::vector<Place> history_;
    size_t at_ = 0;  // index of the page shown in history_
    bool missing_ = false;
};

}  // namespace vestrino
