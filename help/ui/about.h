#pragma once
// The About window: the program's name and version, credits, and a link to its home page.

#include <QUrl>
#include <QWidget>

class QFrame;
class QLabel;

namespace vestrino {

class ActionButton;
class ClickLabel;
class Services;
struct Settings;
struct AppearanceState;

// The home page's address, chosen when the program is built (by default the file of the
// help's start page in the source tree).
QUrl HomepageAddress();

class About : public QWidget {
    Q_OBJECT
  public:
    About(const Settings& settings, const AppearanceState& appearance, Services& services,
          QWidget* parent);

    // Window colours from the skin in effect.
    void viewchange_ab();
    // The home-page line: hands the address to the desktop.
    void OpenHomepage();

    QLabel* picture;
    QLabel* versionLabel;
    QLabel* creditsLabel;
    ClickLabel* homepageLink;
    QFrame* separatorDark;
    QFrame* separatorLight;
    ActionButton* closeButton;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();

    const Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
};

}  // namespace vestrino
