/*
 * Builds the fixed-size About window, colours it from the settings and appearance it holds by
 * reference, and opens the configured home page when its link is clicked. The constructor creates
 * every control in BuildControls before wiring signals and colouring, because both use the control
 * pointers. viewchange_ab reapplies the colours whenever the window is shown or activated, and
 * whenever a paint finds them out of date. Escape, Return, Enter and the Close button all close
 * it.
 */
#include "help/ui/about.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include "appearance/ui/appearance.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/help_key.h"
#include "platform/program_icon.h"
#include "platform/services.h"
#include "store/settings.h"

// The build names the address; see VESTRINO_HOMEPAGE in CMakeLists.txt.
#ifndef VESTRINO_HOMEPAGE
#error "VESTRINO_HOMEPAGE is set by the build"
#endif

namespace vestrino {

namespace {

// The font of every text control in the window: DesignFont at 8.25, underlined only for the
// home-page link.
QFont BoldFont(bool underlined = false) {
    QFont font = DesignFont(8.25);
    font.setUnderline(underlined);
    return font;
}

QLabel* NewLabel(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    // Plain text, so a caption holding '<' or '&' shows as written and is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(BoldFont());
    return label;
}

constexpr const char* kCredits =
    "Written and looked after by the Vestrino developers, with thanks to everyone who keeps "
    "their days in it.";

}  // namespace

QUrl HomepageAddress() {
    const QString configured = QString::fromUtf8(VESTRINO_HOMEPAGE);
    // Tolerant mode lets QUrl accept small slips in the configured text instead of rejecting the
    // address.
    return QUrl(configured, QUrl::TolerantMode);
}

About::About(const Settings& settings, const AppearanceState& appearance, Services& services,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      appearance_(appearance),
      services_(services) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("  About Vestrino"));
    // The window shows its owner's icon, or the program icon when it has no owner.
    setWindowIcon(parent ? parent->windowIcon() : ProgramIcon());
    // The size is set before centring below, so rect() already has the final size there.
    setFixedSize(Twips(5610), Twips(3075));
    BuildControls();
    connect(closeButton, &ActionButton::Click, this, &QWidget::close);
    connect(homepageLink, &ClickLabel::Click, this, &About::OpenHomepage);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    GiveHelpKey(this, QStringLiteral("help"));
    // Colouring needs the captions and button that BuildControls created, so it comes after it.
    viewchange_ab();

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Subtracting the window's own centre from the screen's centre gives the top-left corner that
    // centres the window on the owner's screen or the primary one.
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void About::BuildControls() {
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    // The icon is drawn a few pixels smaller than the 540-square label, so the box frame does not
    // cut into it.
    picture->setPixmap(ProgramIcon().pixmap(Twips(540) - 4, Twips(540) - 4));
    PlaceTwips(picture, 240, 240, 540, 540);

    versionLabel = NewLabel(this, QStringLiteral("Vestrino version 12.2"));
    versionLabel->setObjectName(QStringLiteral("Label1"));
    versionLabel->setAlignment(Qt::AlignCenter);
    versionLabel->setWordWrap(true);
    PlaceTwips(versionLabel, 1260, 180, 3090, 390);

    creditsLabel = NewLabel(this, QString::fromLatin1(kCredits));
    creditsLabel->setObjectName(QStringLiteral("Label5"));
    creditsLabel->setAlignment(Qt::AlignCenter);
    creditsLabel->setWordWrap(true);
    PlaceTwips(creditsLabel, 975, 720, 4455, 600);

    // The line reads "Homepage: " and the address; it spans the window so that a long
    // address still shows, on a second line where needed.
    homepageLink = new ClickLabel(this);
    homepageLink->setObjectName(QStringLiteral("Label3"));
    homepageLink->setFont(BoldFont(true));
    homepageLink->setAlignment(Qt::AlignCenter);
    homepageLink->setWordWrap(true);
    homepageLink->setCursor(Qt::PointingHandCursor);
    const QString address = HomepageAddress().toString();
    homepageLink->setToolTip(address);
    // The window width less a 120 margin on each side, the same width the link is placed with
    // below.
    const int width = Twips(5610 - 2 * 120);
    const QFontMetrics metrics(homepageLink->font());
    // The address is shortened in the middle to fit one line, while the tooltip keeps it whole;
    // with the prefix in front, word wrap may still need a second line.
    homepageLink->setText(QStringLiteral("Homepage: ") +
                          metrics.elidedText(address, Qt::ElideMiddle, width - 8));
    PlaceTwips(homepageLink, 120, 1470, 5610 - 2 * 120, 540);

    // An engraved line: a dark line with a light one just below it.
    separatorDark = new QFrame(this);
    separatorDark->setAutoFillBackground(true);
    PlaceTwips(separatorDark, 120, 2100, 5340, 15);
    SetBackColor(separatorDark, 0x000000);
    separatorLight = new QFrame(this);
    separatorLight->setAutoFillBackground(true);
    PlaceTwips(separatorLight, 120, 2115, 5340, 15);
    SetBackColor(separatorLight, 0xFFFFFF);

    closeButton = new ActionButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setFont(BoldFont());
    PlaceTwips(closeButton, 2138, 2460, 1335, 375);
    // Focus starts on Close, so the keyboard is on the button from the start.
    closeButton->setFocus();
}

void About::OpenHomepage() {
    // The same address as the tooltip, handed to Services to open.
    services_.OpenAddress(HomepageAddress());
}

void About::viewchange_ab() {
    AppearanceRoles roles;
    roles.faces = {this};
    roles.captions = {versionLabel, creditsLabel, homepageLink};
    roles.buttons = {closeButton};
    // The face, captions and button take their colours from the settings, and their text colours
    // from the appearance state.
    ApplyColours(roles, settings_);
    ApplyTextColours(roles, appearance_);
}

bool About::event(QEvent* event) {
    // Colours changed while the window was hidden or in the background take effect as soon as it
    // shows or comes forward.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) viewchange_ab();
    return QWidget::event(event);
}

void About::paintEvent(QPaintEvent* event) {
    // Painting takes up colours changed meanwhile; an unchanged face asks for no new paint.
    if (palette().color(QPalette::Window) != FromVbColor(settings_.backgroundColor.value()) ||
        ToVbColor(versionLabel->palette().color(QPalette::WindowText)) !=
            appearance_.BackgroundTextColor)
        viewchange_ab();
    QWidget::paintEvent(event);
}

}  // namespace vestrino
